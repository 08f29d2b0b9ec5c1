#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Korvo/Template/Network/PacketResult.h"

namespace Korvo::Demo
{

/// A failed command's answer: an error code, a message and, per detail key, its texts (in the
/// order the answer gave them).
class PacketResultError : public PacketResult
{
public:
	using Details = std::vector<std::pair<std::string, std::vector<std::string>>>;

	PacketResultError() = default;
	PacketResultError(std::string error, std::string errorMessage, Details errorDetails = {})
	    : m_error(std::move(error)), m_errorMessage(std::move(errorMessage)), m_errorDetails(std::move(errorDetails))
	{
	}

	const std::string& Error() const { return m_error; }
	const std::string& ErrorMessage() const { return m_errorMessage; }
	const Details& ErrorDetails() const { return m_errorDetails; }
	std::string ToString() const { return {}; }

private:
	std::string m_error;
	std::string m_errorMessage;
	Details m_errorDetails;
};

} // namespace Korvo::Demo
