#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{

/// Shared by an object and every handle to it; cleared when the object is torn down, so a
/// handle reads null instead of dangling.
struct ObjectAnchor
{
	class Object* object = nullptr;
};

/// Base of game objects and components: a name, an instance id and the anchor handles follow.
class Object
{
public:
	Object();
	virtual ~Object();
	Object(const Object&) = delete;
	Object& operator=(const Object&) = delete;

	int GetInstanceID() const { return m_instanceId; }
	virtual const std::string& GetName() const = 0;
	/// True once destruction was requested (it completes at the end of the frame).
	bool IsDestroying() const { return m_destroying; }

	const std::shared_ptr<ObjectAnchor>& Anchor() const { return m_anchor; }

protected:
	friend class Runtime;
	bool m_destroying = false;

private:
	int m_instanceId;
	std::shared_ptr<ObjectAnchor> m_anchor;
};

} // namespace Engine
