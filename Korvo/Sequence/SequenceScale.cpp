/*
 * Resets the scale to one on ending, whatever endScale was.
 */
#include "Korvo/Sequence/SequenceScale.h"

namespace Korvo
{

void SequenceScale::End()
{
	Sequence::End();
	if (cTrf)
		cTrf->SetLocalScale(Engine::Vector3::One());
}

} // namespace Korvo
