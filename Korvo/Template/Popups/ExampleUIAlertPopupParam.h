#pragma once

#include <memory>
#include <string>

#include "Korvo/Template/Popups/ExamplePopupButtonFlags.h"
#include "Korvo/Template/Popups/ExampleUIPopupParam.h"

namespace Korvo::UI
{

/// The record of the general alert: its texts and which buttons it shows, all back to their
/// defaults at every Create. The setters return the record, so they chain.
class ExampleUIAlertPopupParam : public ExampleUIPopupParam<ExampleUIAlertPopupParam>
{
public:
	static constexpr const char* kTemplateName = "TemplateUIAlertPopup";
	static constexpr bool kLockClose = false;

	ExamplePopupButtonFlags ButtonType = ExamplePopupButtonFlags::ConfirmOrClose;
	std::string Title;
	std::string Description;
	std::string ConfirmText;
	std::string CancelText;

	using UIBasePopupParam<ExampleUIAlertPopupParam>::Create;
	/// A fresh record showing `description`.
	static std::shared_ptr<ExampleUIAlertPopupParam> Create(std::string description)
	{
		auto record = Create();
		record->Description = std::move(description);
		return record;
	}
	std::shared_ptr<ExampleUIAlertPopupParam> SetButtonType(ExamplePopupButtonFlags type)
	{
		ButtonType = type;
		return shared_from_this();
	}
	std::shared_ptr<ExampleUIAlertPopupParam> SetTitle(std::string title)
	{
		Title = std::move(title);
		return shared_from_this();
	}
	std::shared_ptr<ExampleUIAlertPopupParam> SetConfirmText(std::string text)
	{
		ConfirmText = std::move(text);
		return shared_from_this();
	}
	std::shared_ptr<ExampleUIAlertPopupParam> SetCancelText(std::string text)
	{
		CancelText = std::move(text);
		return shared_from_this();
	}

protected:
	void OnInitialize() override
	{
		ButtonType = ExamplePopupButtonFlags::ConfirmOrClose;
		Title = "Notice";
		Description = "Desc";
		ConfirmText = "Confirm";
		CancelText = "Cancel";
	}
};

} // namespace Korvo::UI
