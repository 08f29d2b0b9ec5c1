/*
 * Owns both connections and switches the current one, which receives the events.
 */
#include "Korvo/Template/Network/ExampleNetworkManager.h"

namespace Korvo::Demo
{

void ExampleNetworkManager::Initialize()
{
	m_entry = std::make_shared<ExampleNetworkConnectEntry>();
	m_game = std::make_shared<ExampleNetworkConnectGame>();
}

void ExampleNetworkManager::SetCurrent(std::shared_ptr<ExampleBaseNetworkConnect> connect)
{
	// The old connection is told while it is still current, the new one once it is.
	if (m_current)
		m_current->OnDisconnect();
	m_current = std::move(connect);
	if (m_current)
		m_current->OnConnect();
}

void ExampleNetworkManager::ConnectEntry()
{
	// Connecting again is skipped, so OnConnect does not reset a running connection.
	if (m_current != m_entry)
		SetCurrent(m_entry);
}

void ExampleNetworkManager::ConnectGame()
{
	if (m_current != m_game)
		SetCurrent(m_game);
}

void ExampleNetworkManager::OnEvent(EventMessage& msg)
{
	if (m_current)
		m_current->OnEvent(msg);
}

} // namespace Korvo::Demo
