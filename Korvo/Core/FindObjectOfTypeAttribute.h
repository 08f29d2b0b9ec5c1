#pragma once

namespace Korvo
{

/// Field marker for the authoring tools: The field is filled with the first object of its type in the scene. It carries
/// no data.
struct FindObjectOfTypeAttribute
{
};

} // namespace Korvo
