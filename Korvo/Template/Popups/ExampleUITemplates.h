// Korvo/Template/Popups: the template popups in the parameter, model, state and view pattern, and their templates.
#pragma once

namespace Korvo::UI
{

/// The view templates of the template popups built here ("Prefab/Template/" + the template
/// name: the reward, attendance and battle-pass popups), laid out for a 1080 x 1920 canvas.
/// The application registers them once before the first popup opens.
class ExampleUITemplates
{
public:
	static void Register();
};

} // namespace Korvo::UI
