#pragma once

#include "Korvo/Template/Demo/ExampleUIManager.h"
#include "Korvo/Template/Demo/UISampleView.h"
#include "Korvo/UI/BaseUISubState.h"
#include "Korvo/UI/IUIBaseView.h"

namespace Korvo::Demo
{

/// A tab panel of the lobby: a screen sub-state whose view is the lobby view's panel of tab N
/// (1 to 5). The panel shows while the tab is entered and uncovered; the lobby slides it in and
/// out (UISampleState).
template <typename TModel, typename TView, int N> class UISampleTabState : public BaseUISubState<TModel, TView>
{
public:
	static constexpr int kTab = N;

	Engine::Transform* OwnerView() const override
	{
		TView* view = this->View();
		return view ? view->GetTransform() : nullptr;
	}

protected:
	TView* GetView() const override
	{
		ExampleUIManager* ui = ExampleUIManager::Instance();
		UISampleView* lobby = ui ? ui->UISampleView() : nullptr;
		return lobby ? dynamic_cast<TView*>(lobby->TabView(N)) : nullptr;
	}
};

/// The lobby's tab models hold nothing.
struct UISample1Model
{
};
struct UISample2Model
{
};
struct UISample3Model
{
};
struct UISample4Model
{
};
struct UISample5Model
{
};

class UISample1View : public IUIBaseView<UISample1Model>
{
};
class UISample2View : public IUIBaseView<UISample2Model>
{
};
class UISample4View : public IUIBaseView<UISample4Model>
{
};
class UISample5View : public IUIBaseView<UISample5Model>
{
};

} // namespace Korvo::Demo
