#pragma once

#include "engine/input/InputSource.h"

union SDL_Event;

namespace Engine
{

/// The keyboard, mouse and touch screen of a window, from the events the display reads.
class DeviceInput final : public InputSource
{
public:
	/// Listens to the display's events until destroyed.
	DeviceInput();
	~DeviceInput() override;
	DeviceInput(const DeviceInput&) = delete;
	DeviceInput& operator=(const DeviceInput&) = delete;

	void HandleEvent(const SDL_Event& event);
	void Poll(InputState& state, double now) override;

private:
	InputState m_live;
	std::bitset<kKeyCount> m_pressedKeys; // went down since the last frame
	std::bitset<3> m_pressedButtons;
	int m_listener = 0;
};

} // namespace Engine
