/*
 * Follows pooled event messages through their life: CreateMessage hands one out, SetMessage and
 * Response fill its two parameter sets, and Remove clears it and returns it for the next create.
 * The pool belongs to one shared manager, so the fixture clears it after each test to keep the
 * pooled counts exact.
 */
#include <gtest/gtest.h>

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Events/EventMessageManager.h"
#include "Korvo/Events/EventParam.h"
#include "engine/Log.h"

using Korvo::EventMessageManager;

class EventMessageTest : public ::testing::Test
{
protected:
	void TearDown() override { EventMessageManager::Instance()->Clear(); }
};

TEST_F(EventMessageTest, ParamTestsLookAtTheTupleLength)
{
	const auto msg = EventMessageManager::CreateMessage("Name", nullptr);
	// Without parameters even index 0 is out of range; with one item 0 is valid and 1 is not.
	EXPECT_FALSE(msg->IsInParam(0));
	msg->SetMessage("Name", EventParam<>::Hold(1));
	EXPECT_TRUE(msg->IsInParam(0));
	EXPECT_FALSE(msg->IsInParam(1));
	msg->SetMessage("Name", EventParam<>::Hold(1, 2));
	EXPECT_TRUE(msg->IsInParam(1));
	EXPECT_FALSE(msg->IsInParam(-1));
	EXPECT_FALSE(msg->IsOutParam(0));
	msg->Response(EventParam<>::Hold(true));
	EXPECT_TRUE(msg->IsOutParam(0));
	msg->SetMessage("Other", nullptr);
	EXPECT_TRUE(msg->IsOutParam(0)) << "setting the message leaves the answer";
}

TEST_F(EventMessageTest, RemoveClearsTheMessageAndTheNextCreateReusesIt)
{
	const auto msg = EventMessageManager::CreateMessage("Open", EventParam<>::Hold(3));
	msg->Response(EventParam<>::Hold(4));
	msg->Remove();
	EXPECT_EQ(msg->Msg(), "");
	EXPECT_EQ(msg->InParams(), nullptr);
	EXPECT_EQ(msg->OutParams(), nullptr);
	EXPECT_EQ(EventMessageManager::Instance()->PooledCount(), 1);
	const auto next = EventMessageManager::CreateMessage("Next", nullptr);
	// It is the same object, so a handle kept after Remove would see the next message's content.
	EXPECT_EQ(next, msg);
	EXPECT_EQ(next->Msg(), "Next");
}

TEST_F(EventMessageTest, ASecondRemoveIsRefusedSoTwoSendsNeverShareAMessage)
{
	const auto msg = EventMessageManager::CreateMessage("Twice", nullptr);
	Engine::LogCapture log;
	msg->Remove();
	msg->Remove();
	EXPECT_TRUE(log.Contains("removed a second time"));
	EXPECT_EQ(EventMessageManager::Instance()->PooledCount(), 1);
	// Had the message been pooled twice, these two creates would receive the same object.
	const auto first = EventMessageManager::CreateMessage("A", nullptr);
	const auto second = EventMessageManager::CreateMessage("B", nullptr);
	EXPECT_NE(first, second);
}
