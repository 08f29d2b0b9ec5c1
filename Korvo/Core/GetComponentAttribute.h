#pragma once

namespace Korvo
{

/// Field marker for the authoring tools: The field is filled with the component of its type on the same object. It
/// carries no data.
struct GetComponentAttribute
{
};

} // namespace Korvo
