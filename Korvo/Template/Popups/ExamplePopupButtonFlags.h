#pragma once

namespace Korvo::UI
{

/// Which buttons the template alert shows; a bit each, so the two usual pairs are one value.
enum class ExamplePopupButtonFlags
{
	Close = 2,
	Confirm = 4,
	Cancel = 8,
	ConfirmOrClose = 6,
	ConfirmOrCancel = 12,
};

/// Whether `flags` holds every bit of `bit`.
constexpr bool HasFlag(ExamplePopupButtonFlags flags, ExamplePopupButtonFlags bit)
{
	return (static_cast<int>(flags) & static_cast<int>(bit)) == static_cast<int>(bit);
}

} // namespace Korvo::UI
