#pragma once

namespace Engine
{

/// A piece of the engine that the frame loop drives at fixed points (input, physics, rendering,
/// audio). Systems are added to the Application in the order they should run.
class EngineSystem
{
public:
	virtual ~EngineSystem() = default;
	/// Start of the frame: poll devices, deliver pause and resume notices.
	virtual void BeginFrame() {}
	/// Once per physics step, after the fixed-update hooks and the routines waiting for the step.
	virtual void FixedStep() {}
	/// Once per frame, after the update hooks and the routines waiting for a frame, before the
	/// late-update hooks: simulation on scaled frame time (navigation agents), pointer events,
	/// tweens, audio gains.
	virtual void Update() {}
	/// After the late-update hooks: draw.
	virtual void Render() {}
	/// After objects are torn down and scene loads are done.
	virtual void EndFrame() {}
	/// The application went to the background (true) or came back (false); after the
	/// components heard of it.
	virtual void ApplicationPaused(bool /*paused*/) {}
	/// A window asks to close.
	virtual bool WantsQuit() const { return false; }
	/// The application shut down (the end of a run or a test): drop what belongs to that run.
	virtual void Reset() {}
};

} // namespace Engine
