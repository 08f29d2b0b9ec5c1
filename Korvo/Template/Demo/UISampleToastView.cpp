/*
 * Spawns a toast from the demo UI pool as a child of this layer and passes it the parameter to
 * show.
 */
#include "Korvo/Template/Demo/UISampleToastView.h"

#include "Korvo/Template/Demo/ExamplePoolManager.h"
#include "Korvo/Template/Demo/ExampleUIToastText.h"

namespace Korvo::Demo
{

void UISampleToastView::OnShow(const SampleToastParam& param)
{
	Pool* pool = ExamplePoolManager::UIPool();
	auto* toast = pool ? pool->Spawn<ExampleUIToastText>(kToastName, GetTransform()) : nullptr;
	if (toast)
		toast->OnShow(param);
}

} // namespace Korvo::Demo
