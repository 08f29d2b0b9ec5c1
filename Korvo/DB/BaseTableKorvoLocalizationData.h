#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table KorvoLocalization: one framework text per row, one column per language
/// (English also serves every language without a column of its own).
class BaseTableKorvoLocalizationData : public ITableData
{
public:
	static constexpr std::string_view TableName = "KorvoLocalization";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableKorvoLocalizationData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	/// Korean.
	const std::string& ko() const { return _ko; }
	/// English.
	const std::string& en() const { return _en; }
	/// Japanese.
	const std::string& ja() const { return _ja; }
	/// Chinese Traditional.
	const std::string& tw() const { return _tw; }
	/// German.
	const std::string& de() const { return _de; }
	/// French.
	const std::string& fr() const { return _fr; }
	/// Portuguese.
	const std::string& pt() const { return _pt; }
	/// Spanish.
	const std::string& es() const { return _es; }
	/// Russian.
	const std::string& ru() const { return _ru; }

private:
	std::string _ko;
	std::string _en;
	std::string _ja;
	std::string _tw;
	std::string _de;
	std::string _fr;
	std::string _pt;
	std::string _es;
	std::string _ru;
};

} // namespace Korvo::Table
