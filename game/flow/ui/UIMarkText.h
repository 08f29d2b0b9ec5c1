#pragma once

#include "engine/Component.h"
#include "engine/tween/Tween.h"

/// A mark that hops once where it was placed and goes back to the UI pool: the base of the
/// execution and the invincible marks, which differ only in their templates.
class UIMarkText : public Engine::Component
{
public:
	float jumpPower = 50.0f;

	/// Starts the hop again from where the mark stands.
	void Play();

	static void RegisterType();

protected:
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Tween m_jump;
};
