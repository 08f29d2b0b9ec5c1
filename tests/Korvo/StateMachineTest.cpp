/*
 * Drives the two state machines with small states that log each hook they receive, then compares
 * the log and the machine's queries with the expected course of a transition. The states reach one
 * shared Owner through their machine, so a single log shows the order of hooks across several
 * states. A deferred request waits for Update, while an immediate one takes effect inside the
 * call. An instance that is replaced or removed goes to a store, and a later request for its class
 * takes it from there, which is why many tests compare pointers and not just classes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Korvo/Events/EventParam.h"
#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/States/MultiFiniteStateMachine.h"
#include "Korvo/States/SingleFiniteStateMachine.h"

using namespace Korvo;

namespace MachineTest
{
struct Owner
{
	// Hooks in call order across the states of a machine. Tests clear it to look only at the steps
	// that follow.
	std::vector<std::string> log;
};

/// Writes every hook it gets into the owner's log as "<name>.<hook>".
class Logged : public FiniteState<Owner>
{
public:
	// Gives the prefix of each log entry. Being pure, it also keeps Logged abstract, which the
	// failing Create() in StateClassTest relies on.
	virtual std::string Name() const = 0;
	void OnEnter() override { Write("enter"); }
	void OnExit() override
	{
		// Logged ahead of the base call, so the entry does not depend on what the base hook does
		// to the state.
		Write("exit");
		FiniteState<Owner>::OnExit();
	}
	void OnReset() override
	{
		Write("reset");
		FiniteState<Owner>::OnReset();
	}
	void OnUpdate() override { Write("update"); }

private:
	void Write(const std::string& hook) const
	{
		// A state that has no machine writes nothing instead of reaching an owner through null.
		if (auto machine = Machine())
			machine->Owner()->log.push_back(Name() + "." + hook);
	}
};
class A : public Logged
{
public:
	std::string Name() const override { return "A"; }
};
class B : public Logged
{
public:
	std::string Name() const override { return "B"; }
};
class C : public Logged
{
public:
	std::string Name() const override { return "C"; }
};
/// Derives from A: counts as an A where derived classes count.
class AChild : public A
{
public:
	std::string Name() const override { return "AChild"; }
};
} // namespace MachineTest

using namespace MachineTest;

namespace
{
template <typename S> StateClass Of()
{
	return StateClass::Of<S>();
}

class SingleMachineTest : public ::testing::Test
{
protected:
	// Declared before the machine because members are destroyed in reverse order: the machine is
	// given this address, so the owner has to outlive it.
	Owner owner;
	// The second argument turns on the record of left states that Rollback needs; a machine built
	// with false has nothing to go back to.
	std::shared_ptr<SingleFiniteStateMachine<Owner>> machine =
	    std::make_shared<SingleFiniteStateMachine<Owner>>(&owner, true);
};

class MultiMachineTest : public ::testing::Test
{
protected:
	Owner owner;
	std::shared_ptr<MultiFiniteStateMachine<Owner>> machine = std::make_shared<MultiFiniteStateMachine<Owner>>(&owner);
};
} // namespace

TEST(StateClassTest, ComparesExactClassesAndAsksSubclassesOfInstances)
{
	EXPECT_EQ(Of<A>(), Of<A>());
	EXPECT_NE(Of<A>(), Of<AChild>());
	// A default StateClass stands for no class and tests as false. GetPrevState returns the same
	// value when nothing is recorded.
	EXPECT_FALSE(StateClass());
	// The namespace is joined with a dot, not with the C++ double colon.
	EXPECT_EQ(Of<A>().Name(), "MachineTest.A");
	const auto child = Of<AChild>().Create();
	ASSERT_NE(child, nullptr);
	EXPECT_EQ(child->Class(), Of<AChild>());
	EXPECT_TRUE(Of<AChild>().IsExactly(child.get()));
	EXPECT_FALSE(Of<A>().IsExactly(child.get()));
	EXPECT_TRUE(Of<A>().IsSameOrSubclass(child.get()));
	EXPECT_FALSE(Of<B>().IsSameOrSubclass(child.get()));
	EXPECT_EQ(Of<Logged>().Create(), nullptr) << "an abstract class cannot be made";
}

// B takes the single pending slot from A before any update. The one Update call then enters,
// resets and updates B, and the empty store shows that an instance which never became current is
// not kept for reuse.
TEST_F(SingleMachineTest, ASecondRequestReplacesThePendingOneWhichIsNeitherEnteredNorStored)
{
	const auto a = machine->SetNextState(Of<A>(), nullptr);
	const auto b = machine->SetNextState(Of<B>(), nullptr);
	EXPECT_EQ(machine->NextState(), b);
	EXPECT_EQ(machine->GetNextState(), Of<B>());
	machine->Update();
	EXPECT_EQ(machine->CurrentState(), b);
	EXPECT_TRUE(machine->StoredStates().empty());
	EXPECT_EQ(owner.log, (std::vector<std::string>{"B.enter", "B.reset", "B.update"}));
}

// The first A is still current when A is requested again, so the store cannot supply it and a
// second instance is made. Entering that one stores the first, which the third request then gets
// back.
TEST_F(SingleMachineTest, RequestingTheCurrentClassEntersASecondInstance)
{
	const auto first = machine->SetNextStateImmediately(Of<A>(), nullptr);
	const auto second = machine->SetNextStateImmediately(Of<A>(), nullptr);
	EXPECT_NE(first, second);
	EXPECT_EQ(machine->CurrentState(), second);
	ASSERT_EQ(machine->StoredStates().size(), 1u);
	EXPECT_EQ(machine->StoredStates()[0], first);
	EXPECT_EQ(machine->SetNextStateImmediately(Of<A>(), nullptr), first) << "the stored instance is reused";
}

// Entering A, B and C in turn leaves records of A and B. The first rollback uses up the record of
// B and adds none for C, so one record is left; the second uses up that of A and the stack is
// empty.
TEST_F(SingleMachineTest, RollbackReturnsToThePreviousStateWithItsParameters)
{
	machine->SetNextStateImmediately(Of<A>(), EventParam<>::Hold(1));
	const auto b = machine->SetNextStateImmediately(Of<B>(), EventParam<>::Hold(2));
	machine->SetNextStateImmediately(Of<C>(), EventParam<>::Hold(3));
	EXPECT_TRUE(machine->IsPreState(Of<B>()));

	EXPECT_TRUE(machine->Rollback(true));
	EXPECT_EQ(machine->CurrentState(), b);
	// B was entered with 2 and must hold 2 again, not the 3 that C was given.
	EXPECT_EQ(IEventParamExtensions::Cast<int>(b->StateParams()).item1, 2);
	ASSERT_EQ(machine->StateInfoStack().size(), 1u) << "the state a rollback leaves is not recorded";
	EXPECT_TRUE(machine->IsPreState(Of<A>()));
	EXPECT_EQ(machine->GetPrevState(), Of<A>());

	// The flag chooses between acting inside the call and waiting for Update. The result only says
	// that there was a record to go back to, so it is already true while B is current.
	EXPECT_TRUE(machine->Rollback(false)) << "a deferred rollback waits for the update";
	EXPECT_EQ(machine->CurrentState(), b);
	machine->Update();
	EXPECT_TRUE(machine->IsCurrentState(Of<A>()));
	// A was the first state, so no record lies below it: the call reports false and the previous
	// class is the empty one.
	EXPECT_FALSE(machine->Rollback(true));
	EXPECT_EQ(machine->GetPrevState(), StateClass());
}

TEST_F(SingleMachineTest, WithoutRollbackNothingIsRecorded)
{
	auto plain = std::make_shared<SingleFiniteStateMachine<Owner>>(&owner, false);
	plain->SetNextStateImmediately(Of<A>(), nullptr);
	plain->SetNextStateImmediately(Of<B>(), nullptr);
	EXPECT_FALSE(plain->Rollback(true));
	EXPECT_TRUE(plain->IsCurrentState(Of<B>()));
}

TEST_F(SingleMachineTest, CurrentAndNextQueriesCountDerivedClasses)
{
	machine->SetNextStateImmediately(Of<AChild>(), nullptr);
	// AChild is now current and pending at once, so both queries can be asked about its base
	// class.
	machine->SetNextState(Of<AChild>(), nullptr);
	EXPECT_TRUE(machine->IsCurrentState(Of<A>()));
	EXPECT_TRUE(machine->IsNextState(Of<A>()));
	EXPECT_FALSE(machine->IsCurrentState(Of<B>()));
	machine->SetNextStateImmediately(Of<B>(), nullptr);
	EXPECT_FALSE(machine->IsPreState(Of<A>())) << "the record is of the exact class";
	EXPECT_TRUE(machine->IsPreState(Of<AChild>()));
}

// B is left pending to show that Clear drops it as well, without any hook. Nothing reaches the
// store here, whereas the multi machine's Clear stores both its current and its pending states.
TEST_F(SingleMachineTest, ClearLeavesTheCurrentStateWithoutStoringIt)
{
	machine->SetNextStateImmediately(Of<A>(), nullptr);
	machine->SetNextState(Of<B>(), nullptr);
	owner.log.clear();
	machine->Clear();
	EXPECT_EQ(owner.log, (std::vector<std::string>{"A.exit"}));
	EXPECT_EQ(machine->CurrentState(), nullptr);
	EXPECT_EQ(machine->NextState(), nullptr);
	EXPECT_TRUE(machine->StoredStates().empty());
}

// Requests add up here instead of replacing each other. Both instances get their enter and reset
// before either is updated, so entering is a pass of its own ahead of the updates.
TEST_F(MultiMachineTest, TwoRequestsOfOneClassGiveTwoInstancesEnteredAtTheNextUpdate)
{
	const auto first = machine->SetNextState(Of<A>(), nullptr);
	const auto second = machine->SetNextState(Of<A>(), nullptr);
	EXPECT_NE(first, second);
	EXPECT_TRUE(owner.log.empty());
	EXPECT_TRUE(machine->IsNextState(Of<A>()));
	machine->Update();
	EXPECT_EQ(owner.log,
	          (std::vector<std::string>{"A.enter", "A.reset", "A.enter", "A.reset", "A.update", "A.update"}));
	EXPECT_EQ(machine->CurrentStates().size(), 2u);
}

// The state is still pending when its removal is queued, so it gets no hook at all. It is stored
// all the same, unlike a replaced request of the single machine.
TEST_F(MultiMachineTest, RemovingAPendingStateStoresItWithoutExitOrEntry)
{
	const auto a = machine->SetNextState(Of<A>(), nullptr);
	machine->SetRemoveState(a, true);
	machine->Update();
	EXPECT_TRUE(owner.log.empty());
	ASSERT_EQ(machine->StoredStates().size(), 1u);
	EXPECT_EQ(machine->StoredStates()[0], a);
}

TEST_F(MultiMachineTest, AStateQueuedToLeaveIsNotFoundAndLeavesAtTheNextUpdate)
{
	const auto child = machine->SetNextStateImmediately(Of<AChild>(), nullptr);
	EXPECT_EQ(machine->GetCurrState(Of<A>()), child) << "derived classes count here";
	// This machine compares exact classes here, while IsCurrentState of the single machine accepts
	// a derived class.
	EXPECT_FALSE(machine->IsCurrentState(Of<A>())) << "but not here";
	machine->SetRemoveState(child, true);
	// Queuing the removal hides the state from the lookup at once, although its exit comes only
	// with Update. It gets no last update either: the log then holds the exit alone.
	EXPECT_EQ(machine->GetCurrState(Of<AChild>()), nullptr);
	owner.log.clear();
	machine->Update();
	EXPECT_EQ(owner.log, (std::vector<std::string>{"AChild.exit"}));
	EXPECT_TRUE(machine->CurrentStates().empty());
}

// The same pointer serves both visits, so a queued removal that outlived the immediate one would
// match the state again and take it out at the next Update.
TEST_F(MultiMachineTest, AStateRemovedAtOnceAfterBeingQueuedLeavesOnceAndCanComeBack)
{
	const auto a = machine->SetNextStateImmediately(Of<A>(), nullptr);
	machine->SetRemoveState(a, true);
	machine->SetRemoveStateImmediately(Of<A>());
	EXPECT_EQ(machine->SetNextStateImmediately(Of<A>(), nullptr), a) << "reused from the store";
	machine->Update();
	EXPECT_EQ(machine->CurrentStates(), (std::vector<FiniteState<Owner>::StatePtr>{a}))
	    << "the earlier queued removal does not take the new visit away";
	EXPECT_EQ(std::count(owner.log.begin(), owner.log.end(), "A.exit"), 1);
}

// Exits run from the newest state to the oldest, B then A, but the store keeps the order of entry
// and puts the pending C last. C logs no exit because it was never entered.
TEST_F(MultiMachineTest, ClearExitsTheNewestFirstAndStoresCurrentThenPending)
{
	const auto a = machine->SetNextStateImmediately(Of<A>(), nullptr);
	const auto b = machine->SetNextStateImmediately(Of<B>(), nullptr);
	const auto c = machine->SetNextState(Of<C>(), nullptr);
	owner.log.clear();
	machine->Clear();
	EXPECT_EQ(owner.log, (std::vector<std::string>{"B.exit", "A.exit"}));
	EXPECT_EQ(machine->StoredStates(), (std::vector<FiniteState<Owner>::StatePtr>{a, b, c}));
	EXPECT_TRUE(machine->CurrentStates().empty());
}

TEST_F(MultiMachineTest, AStateRemovedByAnotherDuringTheUpdateIsNotUpdated)
{
	// Entered before B and so updated before it; it takes B out while the machine is still going
	// through its states. A pass that ignored the change would log a B.update after B.exit.
	class Remover : public Logged
	{
	public:
		std::string Name() const override { return "Remover"; }
		void OnUpdate() override
		{
			Logged::OnUpdate();
			Machine()->SetRemoveStateImmediately(Machine()->GetCurrState(StateClass::Of<B>()));
		}
	};
	machine->SetNextStateImmediately(Of<Remover>(), nullptr);
	machine->SetNextStateImmediately(Of<B>(), nullptr);
	owner.log.clear();
	machine->Update();
	EXPECT_EQ(owner.log, (std::vector<std::string>{"Remover.update", "B.exit"}));
}

// The entry hook is skipped for one visit only, in both machines; `leave` stores the instance.
template <typename Machine, typename Leave> void ExpectOneVisitWithoutEnter(Machine& machine, Owner& owner, Leave leave)
{
	const auto a = machine.SetNextStateImmediatelyWithoutOnEnter(Of<A>(), nullptr);
	EXPECT_EQ(owner.log, (std::vector<std::string>{"A.reset"}));
	// True although no A.enter was logged, so this query does not tell whether the hook ran.
	EXPECT_TRUE(a->IsOnEnter());
	// Each machine needs its own way to get A into the store: the single one replaces it with B,
	// the multi one removes it.
	leave(a);
	owner.log.clear();
	EXPECT_EQ(machine.SetNextStateImmediately(Of<A>(), nullptr), a);
	// Guards the iterator arithmetic below, as end() - 2 is invalid with fewer than two entries.
	ASSERT_GE(owner.log.size(), 2u);
	// Only the tail is compared, because the single machine has to leave B first and that writes
	// an entry too.
	EXPECT_EQ(std::vector<std::string>(owner.log.end() - 2, owner.log.end()),
	          (std::vector<std::string>{"A.enter", "A.reset"}));
}

TEST_F(SingleMachineTest, EnteringWithoutOnEnterSkipsItForOneVisit)
{
	ExpectOneVisitWithoutEnter(*machine, owner,
	                           [&](const auto&) { machine->SetNextStateImmediately(Of<B>(), nullptr); });
}

TEST_F(MultiMachineTest, EnteringWithoutOnEnterSkipsItForOneVisit)
{
	ExpectOneVisitWithoutEnter(*machine, owner, [&](const auto& a) { machine->SetRemoveStateImmediately(a); });
}
