#pragma once

#include <memory>

#include "Korvo/Template/Popups/ExampleUIHooks.h"
#include "Korvo/UI/UIBasePopupParam.h"

namespace Korvo::UI
{

/// The record of a template popup T. T names its view template (`kTemplateName`) and whether it
/// starts locked (`kLockClose`); every Create puts it under the application's popup root, in the
/// folder kTemplatePath ("Prefab/Template/" unless T names its own), with T's own defaults
/// (OnInitialize). When its popup closes it runs T's exit step (OnExitRecord) and goes back to
/// its pool.
template <typename T> class ExampleUIPopupParam : public UIBasePopupParam<T>, public std::enable_shared_from_this<T>
{
public:
	static constexpr const char* kTemplatePath = "Prefab/Template/";

	void Initialize() override
	{
		UIBasePopupParam<T>::Initialize();
		this->popupRoot = ExampleUIHooks::PopupRoot();
		this->popupName = T::kTemplateName;
		this->popupPath = T::kTemplatePath;
		this->isLockClose = T::kLockClose;
		OnInitialize();
	}
	void OnExit() override
	{
		UIBasePopupParam<T>::OnExit();
		OnExitRecord();
		// A record handed out by hand (not from Create) has no owner to return it through.
		if (auto self = this->weak_from_this().lock())
			UIBasePopupParam<T>::Dispose(std::move(self));
	}

protected:
	/// The popup's own defaults, set at every Create.
	virtual void OnInitialize() {}
	/// The popup's own step when it closes, before the record goes back to its pool.
	virtual void OnExitRecord() {}
};

} // namespace Korvo::UI
