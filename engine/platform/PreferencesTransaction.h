#pragma once

namespace Engine
{

/// One game action's preference writes, saved together when the outermost transaction ends:
/// a process killed in the middle keeps all of them or none. Nests; main thread only, and never
/// held across a frame (a routine's wait), since the writes of that frame would wait with it.
class PreferencesTransaction
{
public:
	PreferencesTransaction();
	~PreferencesTransaction();
	PreferencesTransaction(const PreferencesTransaction&) = delete;
	PreferencesTransaction& operator=(const PreferencesTransaction&) = delete;
};

} // namespace Engine
