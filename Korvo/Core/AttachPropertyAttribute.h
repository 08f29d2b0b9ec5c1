#pragma once

namespace Korvo
{

/// Field marker for the authoring tools: The field is bound to a property of the same name on the object. It carries no
/// data.
struct AttachPropertyAttribute
{
};

} // namespace Korvo
