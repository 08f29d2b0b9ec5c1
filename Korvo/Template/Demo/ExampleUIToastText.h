#pragma once

#include "Korvo/Template/Demo/SampleToastParam.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvo::Demo
{

/// One toast of the demo's toast layer, a clone from the demo UI pool: it shows its text, rises
/// one unit in a second while staying opaque, fades out over the next second, and goes back to
/// the pool 2.1 s after it was shown. The rise and the fade run on real time (a paused game
/// still shows them); the return waits for game time. Its rise tween is kept and reused.
class ExampleUIToastText : public Engine::Component
{
public:
	static constexpr float kWidth = 1500.0f;
	static constexpr float kHeight = 100.0f;
	static constexpr float kRiseSeconds = 1.0f;
	static constexpr float kFadeDelay = 1.0f;
	static constexpr float kFadeSeconds = 1.0f;
	static constexpr float kLifeSeconds = 2.1f;

	Engine::Ref<Engine::CanvasGroup> CanvasGroup;
	Engine::Ref<Engine::RectTransform> rectTransform;
	Engine::Ref<Engine::Text> TextDescription;
	/// Kept between shows; none at first.
	Engine::Tween moveTweener;

	void OnShow(const SampleToastParam& param);
	/// Back to the pool; the fade stops where it is.
	void OnLeave();

protected:
	void OnDestroy() override;

private:
	Engine::Routine CorShow();
	void Rise();

	Engine::Tween m_fade;
	Engine::RoutineHandle m_show;
};

} // namespace Korvo::Demo
