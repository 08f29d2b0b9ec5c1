#pragma once

#include <memory>

namespace Engine
{

/// Read side of a cancellation flag; a default token is never cancelled.
class CancellationToken
{
public:
	CancellationToken() = default;
	bool IsCancellationRequested() const { return m_flag && *m_flag; }
	bool CanBeCanceled() const { return m_flag != nullptr; }

private:
	friend class CancellationTokenSource;
	explicit CancellationToken(std::shared_ptr<const bool> flag) : m_flag(std::move(flag)) {}
	std::shared_ptr<const bool> m_flag;
};

/// Owner of a cancellation flag; routines awaiting with its token stop at their next resume.
class CancellationTokenSource
{
public:
	CancellationTokenSource() : m_flag(std::make_shared<bool>(false)) {}
	CancellationToken Token() const { return CancellationToken(m_flag); }
	void Cancel() { *m_flag = true; }
	bool IsCancellationRequested() const { return *m_flag; }

private:
	std::shared_ptr<bool> m_flag;
};

} // namespace Engine
