#pragma once

#include <memory>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/tween/TweenCore.h"

namespace Engine
{

/// Plays every tween that is not part of a sequence, once per frame after the update hooks, on
/// game or real time as each tween asks. It joins the frame loop the first time it is used.
class TweenManager final : public EngineSystem
{
public:
	static TweenManager& Instance();

	void Add(std::shared_ptr<TweenCore> tween);

	/// Kills (optionally completing) every playing tween with this target; returns how many.
	int Kill(const void* target, bool complete);
	int Complete(const void* target);
	/// A tween with this target is alive (playing or paused).
	bool IsTweening(const void* target) const;
	int KillAll(bool complete);
	/// Tweens not yet killed, sequences counting once.
	size_t ActiveCount() const;

	void Update() override;
	/// Drops every tween without running its callbacks.
	void Reset() override;

private:
	TweenManager();
	void Sweep();
	std::vector<std::shared_ptr<TweenCore>> m_tweens;
};

} // namespace Engine
