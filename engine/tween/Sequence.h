#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine
{

class TweenSequence;

/// A handle to a timeline of tweens (see TweenSequence); made by Tweens::NewSequence. Tweens
/// added to it stop playing on their own and follow the timeline.
class Sequence : public Tween
{
public:
	Sequence() = default;
	explicit Sequence(std::shared_ptr<TweenSequence> core);

	Sequence& Append(const Tween& tween);
	Sequence& Join(const Tween& tween);
	Sequence& Insert(float at, const Tween& tween);
	Sequence& AppendInterval(float seconds);
	Sequence& AppendCallback(std::function<void()> callback);
	Sequence& InsertCallback(float at, std::function<void()> callback);

private:
	TweenSequence* Timeline() const;
};

} // namespace Engine
