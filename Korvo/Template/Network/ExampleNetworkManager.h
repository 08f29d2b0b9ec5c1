// Korvo/Template/Network: the demo's loopback network layer.
#pragma once

#include <memory>

#include "Korvo/Singletons/Singleton.h"
#include "Korvo/Template/Network/ExampleNetworkConnectEntry.h"
#include "Korvo/Template/Network/ExampleNetworkConnectGame.h"

class EventMessage;

namespace Korvo::Demo
{

/// The demo's network layer: an entry and a game connection, one of them current. Loopback
/// only: nothing leaves the process, every send is answered by the stub of its own connection
/// kind within the call. Nothing in the demo uses it yet; it is the framework's sample of the
/// proxy and stub style.
class ExampleNetworkManager : public Singleton<ExampleNetworkManager>
{
public:
	/// Makes the two connections (each registers its commands).
	void Initialize();

	/// The active connection; null at first.
	const std::shared_ptr<ExampleBaseNetworkConnect>& Current() const { return m_current; }
	/// Disconnects the old connection, if any, and connects the new one, if any.
	void SetCurrent(std::shared_ptr<ExampleBaseNetworkConnect> connect);
	/// Makes the entry (game) connection current unless it already is.
	void ConnectEntry();
	void ConnectGame();

	const std::shared_ptr<ExampleNetworkConnectEntry>& Entry() const { return m_entry; }
	const std::shared_ptr<ExampleNetworkConnectGame>& Game() const { return m_game; }
	/// The two proxies; null before Initialize.
	ExampleNetworkProxyEntry* EntryProxy() const { return m_entry ? &m_entry->Proxy : nullptr; }
	ExampleNetworkProxyGame* GameProxy() const { return m_game ? &m_game->Proxy : nullptr; }

	/// Nothing to sign in to over a loopback.
	void Login() {}
	/// Passes the message to the current connection.
	void OnEvent(EventMessage& msg);

private:
	std::shared_ptr<ExampleBaseNetworkConnect> m_current;
	std::shared_ptr<ExampleNetworkConnectEntry> m_entry;
	std::shared_ptr<ExampleNetworkConnectGame> m_game;
};

} // namespace Korvo::Demo
