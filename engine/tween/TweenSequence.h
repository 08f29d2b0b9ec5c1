#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine
{

/// A timeline of tweens and callbacks played as one tween. Each tween starts (and reads its start
/// value) when the timeline reaches it; callbacks run when the timeline passes them going forward.
class TweenSequence final : public TweenCore
{
public:
	TweenSequence();

	/// After everything already in the sequence.
	void Append(std::shared_ptr<TweenCore> tween);
	/// At the same start as the item added last.
	void Join(std::shared_ptr<TweenCore> tween);
	void Insert(float at, std::shared_ptr<TweenCore> tween);
	void AppendInterval(float seconds);
	void AppendCallback(std::function<void()> callback);
	void InsertCallback(float at, std::function<void()> callback);

private:
	struct Item
	{
		std::shared_ptr<TweenCore> tween;
		std::function<void()> callback;
		float start = 0.0f;
	};
	void Add(Item item);
	void ApplyAt(float eased, float raw, int loopIndex) override;
	void PlayTo(float time);
	void OnKilled() override;
	bool IsRenewable() const override { return false; }

	std::vector<Item> m_items;
	float m_lastStart = 0.0f;
	float m_lastTime = -1.0f; // timeline position of the last apply, for callbacks
	int m_lastLoop = 0;
};

} // namespace Engine
