/*
 * Numbers objects from 1 and ties each anchor's pointer to its object's lifetime.
 */
#include "engine/Object.h"

namespace Engine
{

namespace
{
int g_nextInstanceId = 1;
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_anchor(std::make_shared<ObjectAnchor>())
{
	m_anchor->object = this;
}

Object::~Object()
{
	m_anchor->object = nullptr;
}

} // namespace Engine
