#pragma once

#include <exception>
#include <string>

namespace Korvo::Experimentals
{

/// A spawn or return named a template that no spawner of the pool bears.
class NotFoundPoolException : public std::exception
{
public:
	explicit NotFoundPoolException(std::string name);

	const std::string& Name() const { return m_name; }
	/// "NotFoundPoolException: " followed by the name.
	const char* what() const noexcept override { return m_message.c_str(); }

private:
	std::string m_name;
	std::string m_message;
};

} // namespace Korvo::Experimentals
