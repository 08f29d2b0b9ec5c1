#pragma once

/// The behaviour a unit is in; each state runs its own routine (UnitActor::SetState).
enum class UnitState
{
	Idle = 0,
	Move = 1,
	Attack = 2,
	Damaged = 3,
	Dead = 4,
};
