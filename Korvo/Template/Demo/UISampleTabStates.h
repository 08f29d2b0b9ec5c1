/*
 * Binds each lobby tab to its model, view class and panel number. The panel number counts from 1
 * while the lobby's tab index counts from 0, so UISample3State has index 2.
 */
#pragma once

#include "Korvo/Template/Demo/UISample3View.h"
#include "Korvo/Template/Demo/UISampleTabs.h"

namespace Korvo::Demo
{

/// The five tabs of the lobby, left to right.
class UISample1State : public UISampleTabState<UISample1Model, UISample1View, 1>
{
};
class UISample2State : public UISampleTabState<UISample2Model, UISample2View, 2>
{
};
class UISample3State : public UISampleTabState<UISample3Model, UISample3View, 3>
{
};
class UISample4State : public UISampleTabState<UISample4Model, UISample4View, 4>
{
};
class UISample5State : public UISampleTabState<UISample5Model, UISample5View, 5>
{
};

} // namespace Korvo::Demo
