/*
 * Drives the packet layer without a server: the manager's two demo connections, the switch of the
 * current connection, and the path from a declared handler to its call. Commands declare handlers
 * by name with an attribute, registration puts the marked ones into the stub's slots of the same
 * names and into its dictionaries, and ProcessReceived picks one by packet and handler form. The
 * test handlers and connection hooks write into one global list, calls, which the fixture empties
 * before each test. The factories have to be set before a TestConnect is built, because its
 * constructor registers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Korvo/Template/Network/ExampleNetworkManager.h"
#include "engine/Log.h"

using namespace Korvo::Demo;

namespace NetworkTest
{
std::vector<std::string> calls;

/// A family whose commands mark handlers, as a product's would.
class TestCommand : public ExamplePacketCommand
{
public:
	using Factory = std::function<std::shared_ptr<TestCommand>()>;
	static std::vector<Factory> factories;
	// Registration is handed only the command list and the stub, so the factories are reached
	// through the command type itself.
	static const std::vector<Factory>& CommandFactories() { return factories; }

protected:
	using ExamplePacketCommand::ExamplePacketCommand;
};
std::vector<TestCommand::Factory> TestCommand::factories;

class LoginCommand : public TestCommand
{
public:
	LoginCommand() : TestCommand("LoginCommand")
	{
		// The name chooses the stub's slot and the attribute the packet it answers, so "OnLogin"
		// has to match an entry of HandlerFields.
		Declare("OnLogin", std::make_shared<ExamplePacketCommandAttribute>(ExamplePacket::Login),
		        RES_Packet1([](const PacketResultPtr&) { calls.push_back("OnLogin"); }));
		Declare("OnLoginError", std::make_shared<ExamplePacketCommandErrorAttribute>(ExamplePacket::Login),
		        RES_PacketError([](const PacketResultError& e) { calls.push_back("OnLoginError " + e.Error()); }));
		// Without an attribute a handler is declared but not bound; the stub has no slot called
		// Helper, and none is needed.
		Declare("Helper", nullptr, RES_Packet1([](const PacketResultPtr&) {}));
	}
};
class GeneralError : public TestCommand
{
public:
	GeneralError() : TestCommand("GeneralError")
	{
		// Marked for ExamplePacket::Error, this is the general handler: it answers an error of a
		// packet that has no error handler of its own.
		Declare("OnAnyError", std::make_shared<ExamplePacketCommandErrorAttribute>(ExamplePacket::Error),
		        RES_PacketError([](const PacketResultError&) { calls.push_back("OnAnyError"); }));
	}
};

class TestStub : public ExampleBaseNetworkStub
{
public:
	RES_Packet1 OnLogin;
	RES_PacketError OnLoginError;
	RES_PacketError OnAnyError;
	// Filled from the start and declared by no command, so the test can see that registration
	// leaves such a slot alone.
	RES_Packet1 AfterRmiInvocation = [](const PacketResultPtr&) {};
	// Ties each slot's name to its address. The pointers lead into this object, so they are good
	// only as long as the stub lives.
	std::vector<HandlerField> HandlerFields() override
	{
		return {{"OnLogin", &OnLogin},
		        {"OnLoginError", &OnLoginError},
		        {"OnAnyError", &OnAnyError},
		        {"AfterRmiInvocation", &AfterRmiInvocation}};
	}
};

class TestConnect : public ExampleBaseNetworkConnect
{
public:
	TestConnect()
	{
		// The stub is initialised before handlers are registered into it. Both members already
		// exist here, since they are built before the constructor's body runs.
		InitStub(stub);
		registered = RegisterCommand(commands, stub);
	}
	bool RegisterAgain() { return RegisterCommand(commands, stub); }
	ExampleBaseNetworkProxy* BaseProxy() override { return nullptr; }
	ExampleBaseNetworkStub* BaseStub() override { return &stub; }

	TestStub stub;
	// Has no value until the constructor's registration fills it, which is why it may be
	// dereferenced only once registered is true.
	std::optional<std::vector<std::shared_ptr<TestCommand>>> commands;
	bool registered = false;
};

/// A connection that notes its hooks.
class Noting : public ExampleBaseNetworkConnect
{
public:
	explicit Noting(std::string name) : m_name(std::move(name)) {}
	// Switching the current connection needs neither a proxy nor a stub, so both are null here.
	ExampleBaseNetworkProxy* BaseProxy() override { return nullptr; }
	ExampleBaseNetworkStub* BaseStub() override { return nullptr; }
	void OnConnect() override { calls.push_back(m_name + " connect"); }
	void OnDisconnect() override { calls.push_back(m_name + " disconnect"); }

private:
	std::string m_name;
};
} // namespace NetworkTest

using namespace NetworkTest;

namespace
{
class NetworkTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		calls.clear();
		// Set anew for each test. The order of the factories is the order of the commands, which
		// makes LoginCommand the front one.
		TestCommand::factories = {[] { return std::make_shared<LoginCommand>(); },
		                          [] { return std::make_shared<GeneralError>(); }};
		ExampleNetworkManager::Instance()->Initialize();
	}
	void TearDown() override { ExampleNetworkManager::Instance()->Clear(); }
};
} // namespace

TEST_F(NetworkTest, TheDemoCommandsDeclareNoHandlerSoASendOnlyLogs)
{
	auto manager = ExampleNetworkManager::Instance();
	ASSERT_TRUE(manager->Entry()->PacCommands);
	EXPECT_EQ(manager->Entry()->PacCommands->size(), 7u);
	EXPECT_EQ(manager->Game()->PacCommands->size(), 10u);
	EXPECT_EQ(manager->Entry()->PacCommands->front()->Name(), "Entry_Login");
	for (const auto& command : *manager->Game()->PacCommands)
		EXPECT_TRUE(command->Fun().empty() && command->FunError().empty()) << command->Name();
	EXPECT_TRUE(manager->Entry()->Stub.StubDictionary.empty());

	Engine::LogCapture log;
	manager->EntryProxy()->ProcessSend(ExamplePacket::Login, std::make_shared<PacketResult>());
	// The log writes this packet value as its number, so 5 appears as "5 : ". Null results are
	// accepted as well.
	manager->GameProxy()->ProcessSend(static_cast<ExamplePacket>(5), nullptr, nullptr);
	EXPECT_TRUE(log.Contains("Login : \n")) << log.Text();
	EXPECT_TRUE(log.Contains("5 : \n")) << log.Text();
}

TEST_F(NetworkTest, ConnectingSwitchesTheCurrentConnectionOnceAndInOrder)
{
	auto manager = ExampleNetworkManager::Instance();
	// Raised by hand so that a reset by ConnectEntry shows. It is raised again before the second
	// call to show that no reset happens when the entry connection is already current.
	manager->Entry()->isNetworkComplete = true;
	manager->ConnectEntry();
	EXPECT_FALSE(manager->Entry()->isNetworkComplete) << "connecting starts the entry exchange anew";
	manager->Entry()->isNetworkComplete = true;
	manager->ConnectEntry();
	EXPECT_TRUE(manager->Entry()->isNetworkComplete) << "already current: not connected twice";
	manager->ConnectGame();
	EXPECT_EQ(manager->Current(), manager->Game());

	auto a = std::make_shared<Noting>("a");
	// The game connection, current until here, writes nothing to calls, so the list begins with a.
	// A switch disconnects the old connection before it connects the new one, and a switch to null
	// only disconnects.
	manager->SetCurrent(a);
	manager->SetCurrent(std::make_shared<Noting>("b"));
	manager->SetCurrent(nullptr);
	EXPECT_EQ(calls, (std::vector<std::string>{"a connect", "a disconnect", "b connect", "b disconnect"}));
}

TEST_F(NetworkTest, MarkedHandlersAreBoundToTheStubSlotsOfTheirNamesAndAnswerTheirPackets)
{
	TestConnect connect;
	ASSERT_TRUE(connect.registered);
	EXPECT_EQ(connect.commands->front()->Fun(), "OnLogin");
	EXPECT_EQ(connect.commands->front()->FunError(), "OnLoginError");
	EXPECT_TRUE(connect.stub.OnLogin) << "the slot of the handler's name is filled";
	EXPECT_TRUE(connect.stub.AfterRmiInvocation) << "the framing slot is left as it was";
	// OnLogin is the one packet handler; the error handlers are two, one for Login and one for
	// Error. Helper counts in neither.
	EXPECT_EQ(connect.stub.StubDictionary.size(), 1u);
	EXPECT_EQ(connect.stub.StubErrorDictionary.size(), 2u);

	connect.stub.ProcessReceived(ExamplePacket::Login, nullptr);
	// The number of results picks the handler form: two ask for a RES_Packet2, and Login has only
	// a RES_Packet1, so nothing runs.
	connect.stub.ProcessReceived(ExamplePacket::Login, nullptr, nullptr);
	EXPECT_EQ(calls, std::vector<std::string>{"OnLogin"}) << "a send of another form finds no handler";
	EXPECT_EQ(connect.stub.GetDelegate<RES_Packet2>(ExamplePacket::Login), nullptr);

	calls.clear();
	Engine::LogCapture log;
	connect.stub.ProcessReceived(ExamplePacket::Login, PacketResultError("E1", "bad"));
	connect.stub.ProcessReceived(static_cast<ExamplePacket>(7), PacketResultError("E2", "worse"));
	EXPECT_EQ(calls, (std::vector<std::string>{"OnLoginError E1", "OnAnyError"}))
	    << "a packet's own error handler answers, the general one serves the rest";
	// Each error is dumped with a rule above and below its packet name, so two errors give 2 x 2 =
	// 4.
	EXPECT_EQ(log.Count("==================="), 4);
	EXPECT_TRUE(connect.RegisterAgain());
	EXPECT_EQ(connect.stub.StubDictionary.size(), 1u) << "registered once";
}

TEST_F(NetworkTest, TheErrorDumpWritesTheHeaderTheErrorAndEachDetailTextOnItsOwnLine)
{
	// A bare stub has no handler for the error, yet the dump is still written.
	ExampleBaseNetworkStub stub;
	Engine::LogCapture log;
	// The first detail text shares a line with its name and the next gets a line to itself:
	// {"name", {"a", "b"}} becomes "name : a" and then "b".
	stub.ProcessReceived(ExamplePacket::Login, PacketResultError("Invalid", "Not signed in", {{"name", {"a", "b"}}}));
	EXPECT_TRUE(log.Contains("===================\nLogin\n===================\nInvalid : Not signed in\nname : a\nb\n"))
	    << log.Text();
	log.Clear();
	stub.ProcessReceived(ExamplePacket::Error, PacketResultError());
	EXPECT_TRUE(log.Contains("(no error code) : \n")) << log.Text();
}
