#pragma once

#include <memory>

#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/UI/UIBasePopupState.h"

namespace Korvo::UI
{

/// The popup state of a template popup. Popups hand their model the record in one of three ways
/// (see OnEnterModel of each): the record of the open message only (EnterModelWith, inherited),
/// or that record and else a fresh pooled one (EnterModelOrNew).
template <typename TModel, typename TView> class ExampleUIPopupState : public UIBasePopupState<TModel, TView>
{
protected:
	/// Enters the model with the TParam record of the open message, or with a new pooled one
	/// when the message carried none, so the popup shows its defaults.
	template <typename TParam> TParam* EnterModelOrNew()
	{
		UIBasePopupState<TModel, TView>::OnEnterModel();
		std::shared_ptr<TParam> record;
		if (!IEventParamExtensions::TryCast(this->StateParams(), record) || !record)
			record = TParam::Create();
		TParam* raw = record.get();
		this->Model()->OnEnter(std::move(record));
		return raw;
	}
};

} // namespace Korvo::UI
