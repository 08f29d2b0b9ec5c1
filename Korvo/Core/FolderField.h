#pragma once

namespace Korvo
{

/// A reference to an authoring folder; the authoring tools fill it, the program keeps it as data.
struct FolderField
{
};

} // namespace Korvo
