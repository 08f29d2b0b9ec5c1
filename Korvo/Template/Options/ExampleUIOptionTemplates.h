#pragma once

namespace Korvo::UI
{

/// The view templates of the alert, tracking prompt, cloud data, language, network check,
/// options, rating and terms popups ("Prefab/Template/" + the template name), laid out for a
/// 1080 x 1920 canvas. The application registers them once before the first popup opens.
class ExampleUIOptionTemplates
{
public:
	static void Register();
};

} // namespace Korvo::UI
