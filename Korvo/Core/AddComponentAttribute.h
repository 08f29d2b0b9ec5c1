#pragma once

namespace Korvo
{

/// Field marker for the authoring tools: The field is filled with a component of its type added to the object. It
/// carries no data.
struct AddComponentAttribute
{
};

} // namespace Korvo
