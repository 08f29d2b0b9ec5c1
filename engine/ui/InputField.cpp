/*
 * Keeps the text of a one-line entry and edits it from keyboard input while focused. Typed and
 * assigned text both pass through Accept, so m_text is filtered the same way from either source.
 * Focus starts with a click or ActivateInputField, and Return, deselection and disabling all end
 * it through DeactivateInputField. Show copies the state to the visible components.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Engine
{

namespace
{
size_t CharacterCount(std::string_view text)
{
	size_t count = 0;
	// UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts
	// once.
	for (const char c : text)
		if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
			++count;
	return count;
}

void PopCharacter(std::string& text)
{
	// Drops continuation bytes up to and including the lead byte, so no partial character is left
	// behind.
	while (!text.empty())
	{
		const unsigned char last = static_cast<unsigned char>(text.back());
		text.pop_back();
		if ((last & 0xC0) != 0x80)
			return;
	}
}
} // namespace

// Tests each character against the text built so far. For an integer field with limit 3, "-1a23"
// gives "-12": the letter is skipped without using up the limit, and the 3 is cut off.
std::string InputField::Accept(std::string base, std::string_view text) const
{
	for (size_t at = 0; at < text.size();)
	{
		const unsigned char lead = static_cast<unsigned char>(text[at]);
		size_t length = lead < 0x80 ? 1 : ((lead >> 5) == 0x6 ? 2 : ((lead >> 4) == 0xE ? 3 : 4));
		length = std::min(length, text.size() - at);
		const std::string_view character = text.substr(at, length);
		at += length;
		if (characterLimit > 0 && CharacterCount(base) >= static_cast<size_t>(characterLimit))
			break;
		const char c = character.front();
		bool allowed = character.size() > 1 || (c >= ' ' && c != 0x7F);
		if (contentType != ContentType::Standard)
		{
			const bool digit = c >= '0' && c <= '9';
			const bool minus = c == '-' && base.empty();
			const bool point =
			    contentType == ContentType::DecimalNumber && c == '.' && base.find('.') == std::string::npos;
			allowed = character.size() == 1 && (digit || minus || point);
		}
		if (allowed)
			base += character;
	}
	return base;
}

void InputField::SetText(const std::string& text)
{
	const std::string before = m_text;
	SetTextWithoutNotify(text);
	// Compared after filtering, so an assignment that leaves the stored text the same stays
	// silent.
	if (m_text != before)
		onValueChanged.Invoke(m_text);
}

void InputField::SetTextWithoutNotify(const std::string& text)
{
	m_text = Accept({}, text);
	Show();
}

void InputField::ActivateInputField()
{
	if (m_focused || !IsInteractable())
		return;
	m_focused = true;
	m_focusTime = Time::UnscaledTime();
	EventSystem::Instance().SetSelected(GetGameObject());
	Show();
}

void InputField::DeactivateInputField()
{
	if (!m_focused)
		return;
	// Cleared before the listeners run, so one that deactivates the field again does not cause a
	// second onEndEdit.
	m_focused = false;
	Show();
	onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData& event)
{
	event.used = true;
	ActivateInputField();
}

void InputField::OnDeselect()
{
	DeactivateInputField();
}

void InputField::OnDisable()
{
	Selectable::OnDisable();
	DeactivateInputField();
}

void InputField::Update()
{
	Selectable::Update();
	if (m_focused)
	{
		// Typing and Backspace in one frame are reported as one change, and before Return is
		// handled, so onEndEdit comes after onValueChanged.
		const std::string before = m_text;
		m_text = Accept(m_text, Input::InputString());
		if (Input::GetKeyDown(KeyCode::Backspace))
			PopCharacter(m_text);
		if (m_text != before)
			onValueChanged.Invoke(m_text);
		if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
			DeactivateInputField();
	}
	Show();
}

void InputField::Show()
{
	if (placeholder)
		placeholder->SetTint(Color::White().WithAlpha(m_text.empty() && !m_focused ? 1.0f : 0.0f));
	if (!textComponent)
		return;
	// The caret blinks twice a second while editing.
	const bool caret = m_focused && std::fmod(Time::UnscaledTime() - m_focusTime, 1.0) < 0.5;
	// Typed markup such as "<b>" has to show as plain characters.
	textComponent->richText = false;
	textComponent->text = caret ? m_text + "|" : m_text;
}

} // namespace Engine
