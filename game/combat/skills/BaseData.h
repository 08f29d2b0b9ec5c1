#pragma once

#include <string>
#include <utility>

/// A run record of something with a table key.
class BaseData
{
public:
	explicit BaseData(std::string key) : Key(std::move(key)) {}
	virtual ~BaseData() = default;

	std::string Key;
};
