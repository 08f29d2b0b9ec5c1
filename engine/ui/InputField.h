#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace Engine
{

/// A one-line text entry: a click starts editing, typed text is added (filtered by the content
/// type and cut at the character limit), Backspace removes the last character, Return ends
/// editing, and so does selecting something else.
class InputField : public Selectable, public PointerClickHandler, public DeselectHandler
{
public:
	enum class ContentType
	{
		Standard,
		IntegerNumber, // digits with an optional leading minus
		DecimalNumber, // the same with one decimal point
	};

	/// Shows the text (and a caret while editing).
	Ref<Text> textComponent;
	/// Shown while the text is empty.
	Ref<Graphic> placeholder;
	ContentType contentType = ContentType::Standard;
	/// Characters at most; 0 for no limit.
	int characterLimit = 0;
	UIEvent<const std::string&> onValueChanged;
	UIEvent<const std::string&> onEndEdit;

	const std::string& GetText() const { return m_text; }
	/// Replaces the text (filtered like typing) and tells the listeners.
	void SetText(const std::string& text);
	void SetTextWithoutNotify(const std::string& text);
	bool IsFocused() const { return m_focused; }
	void ActivateInputField();
	void DeactivateInputField();

	void OnPointerClick(PointerEventData& event) override;
	void OnDeselect() override;

protected:
	void OnDisable() override;
	void Update() override;

private:
	/// `text` filtered for the content type and limit, appended to `base`.
	std::string Accept(std::string base, std::string_view text) const;
	void Show();
	std::string m_text;
	bool m_focused = false;
	double m_focusTime = 0.0;
};

} // namespace Engine
