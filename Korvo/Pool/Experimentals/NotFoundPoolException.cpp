/*
 * Composes the message at construction, so what() only hands out a stored pointer.
 */
#include "Korvo/Pool/Experimentals/NotFoundPoolException.h"

namespace Korvo::Experimentals
{

NotFoundPoolException::NotFoundPoolException(std::string name)
    : m_name(std::move(name)), m_message("NotFoundPoolException: " + m_name)
{
}

} // namespace Korvo::Experimentals
