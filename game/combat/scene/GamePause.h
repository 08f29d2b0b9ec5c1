#pragma once

/// One claim on the game's pause. The global time scale is 0 while any claim is held and goes
/// back to 1 when the last one is given back, so a popup that closes, or a rebirth that ends,
/// under another popup no longer starts the game again behind it.
///
/// Whoever pauses keeps a GamePause as a member (a popup) or a local of its routine (a rebirth)
/// and calls Take and Give; a claim still held when its owner is destroyed (a scene reload, a
/// routine stopped with its unit) is given back by the destructor. Take and Give are idempotent
/// per claim. Main thread only.
class GamePause
{
public:
	GamePause() = default;
	~GamePause() { Give(); }
	GamePause(const GamePause&) = delete;
	GamePause& operator=(const GamePause&) = delete;
	/// The claim moves with it; the one it had before is given back.
	GamePause(GamePause&& other) noexcept;
	GamePause& operator=(GamePause&& other) noexcept;

	/// Holds the pause: the time scale is 0 from now on.
	void Take();
	/// Lets go of it: the time scale is 1 again unless another claim is held.
	void Give();
	bool IsHeld() const { return m_held; }

	/// Claims held now.
	static int HeldCount() { return s_held; }
	static bool IsPaused() { return s_held > 0; }

private:
	static void Apply();

	bool m_held = false;
	static inline int s_held = 0;
};
