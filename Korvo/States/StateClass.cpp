/*
 * Answers questions about a state class through its record, so a null value gives an empty name,
 * no instance and false.
 */
#include "Korvo/States/StateClass.h"

#include "Korvo/States/FiniteStateBase.h"

namespace Korvo
{

const std::string& StateClass::Name() const
{
	static const std::string none;
	return m_record ? m_record->name : none;
}

std::shared_ptr<FiniteStateBase> StateClass::Create() const
{
	if (!m_record)
		return nullptr;
	std::shared_ptr<FiniteStateBase> state = m_record->make();
	if (state)
		state->m_class = *this;
	return state;
}

bool StateClass::IsExactly(const FiniteStateBase* state) const
{
	// typeid of the dereferenced state gives its dynamic type, so an instance of a derived class
	// does not match.
	return m_record && state && std::type_index(typeid(*state)) == m_record->type;
}

bool StateClass::IsSameOrSubclass(const FiniteStateBase* state) const
{
	return m_record && state && m_record->is(*state);
}

} // namespace Korvo
