#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Korvo/DB/TableErrors.h"

namespace Korvo::Table
{

/// The base of every table row: its string key.
class ITableData
{
public:
	ITableData() = default;
	explicit ITableData(std::string key) : _key(std::move(key)) {}
	virtual ~ITableData() = default;
	ITableData(const ITableData&) = default;
	ITableData& operator=(const ITableData&) = default;

	const std::string& Key() const { return _key; }
	void SetKey(std::string key) { _key = std::move(key); }

	/// The import's entry: cell 0 is the key, cell i + 1 the i-th column. Cells that cannot be read are
	/// reported to `errors` and leave their field as it was.
	virtual void SetData(const std::vector<std::string>& cells, TableErrors& errors) = 0;
	/// Runs once when the row's table has loaded; rows derive their cached values here.
	virtual void Initialize() {}

protected:
	std::string _key;
};

} // namespace Korvo::Table
