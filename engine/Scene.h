#pragma once

#include <string>

namespace Engine
{

/// A loaded scene: the objects created while it was active belong to it and go with it.
class Scene
{
public:
	explicit Scene(std::string name) : m_name(std::move(name)) {}
	const std::string& GetName() const { return m_name; }
	bool IsLoaded() const { return m_loaded; }

private:
	friend class SceneManager;
	std::string m_name;
	bool m_loaded = true;
};

} // namespace Engine
