#pragma once

#include <exception>

namespace Korvo::Experimentals
{

/// A spawn was asked for without a template name.
class UnsignedPoolException : public std::exception
{
public:
	const char* what() const noexcept override { return "UnsignedPoolException"; }
};

} // namespace Korvo::Experimentals
