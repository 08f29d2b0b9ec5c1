#pragma once

#include <string>

#include "engine/Object.h"

namespace Engine
{

/// A settings asset: an object made from a JSON file of the resources folder and kept by
/// Resources for the life of the process (or until unloaded, when handles to it read null).
class ScriptableObject : public Object
{
public:
	const std::string& GetName() const override { return m_name; }
	void SetName(std::string name) { m_name = std::move(name); }

protected:
	ScriptableObject() = default;

private:
	std::string m_name;
};

} // namespace Engine
