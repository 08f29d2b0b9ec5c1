#include "Korvo/DB/Tools/Workbook.h"

#include <expat.h>
#include <zip.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

namespace Korvo::Table
{
namespace
{
/// The part of a name after its namespace prefix: "x:row" -> "row".
std::string_view LocalName(const XML_Char* name)
{
	const std::string_view full(name);
	const size_t colon = full.find(':');
	return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

using Attributes = std::map<std::string, std::string, std::less<>>;

/// A streaming walk over an XML part: element starts with their attributes (by local name), element ends,
/// and character data.
struct XmlWalk
{
	std::function<void(std::string_view element, const Attributes& attributes)> start;
	std::function<void(std::string_view element)> end;
	std::function<void(std::string_view text)> text;

	bool Run(std::string_view xml, std::string& error)
	{
		std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
		                                                                                     &XML_ParserFree);
		XML_SetUserData(parser.get(), this);
		XML_SetElementHandler(parser.get(), &XmlWalk::OnStart, &XmlWalk::OnEnd);
		XML_SetCharacterDataHandler(parser.get(), &XmlWalk::OnText);
		if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK)
			return true;
		error = std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " at line " +
		        std::to_string(XML_GetCurrentLineNumber(parser.get()));
		return false;
	}

private:
	static void OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
	{
		auto* walk = static_cast<XmlWalk*>(data);
		if (!walk->start)
			return;
		Attributes byName;
		for (int i = 0; attributes[i]; i += 2)
			byName.emplace(std::string(LocalName(attributes[i])), attributes[i + 1]);
		walk->start(LocalName(name), byName);
	}
	static void OnEnd(void* data, const XML_Char* name)
	{
		auto* walk = static_cast<XmlWalk*>(data);
		if (walk->end)
			walk->end(LocalName(name));
	}
	static void OnText(void* data, const XML_Char* text, int length)
	{
		auto* walk = static_cast<XmlWalk*>(data);
		if (walk->text)
			walk->text(std::string_view(text, static_cast<size_t>(length)));
	}
};

std::string Attribute(const Attributes& attributes, std::string_view name)
{
	const auto found = attributes.find(name);
	return found == attributes.end() ? std::string() : found->second;
}

/// An opened package: its parts by name.
class Package
{
public:
	bool Open(std::string_view bytes, std::string& error)
	{
		zip_error_t zipError;
		zip_error_init(&zipError);
		zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
		if (source)
			m_archive = zip_open_from_source(source, ZIP_RDONLY, &zipError);
		if (!m_archive)
		{
			error = std::string("not a workbook package: ") + zip_error_strerror(&zipError);
			if (source)
				zip_source_free(source);
		}
		zip_error_fini(&zipError);
		return m_archive != nullptr;
	}
	~Package()
	{
		if (m_archive)
			zip_discard(m_archive);
	}

	/// The part's bytes; nothing when the package has no such part. A part too large is an error.
	std::optional<std::string> Read(const std::string& name, std::string& error) const
	{
		zip_stat_t stat;
		zip_stat_init(&stat);
		if (zip_stat(m_archive, name.c_str(), 0, &stat) != 0)
			return std::nullopt;
		if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > Workbook::kMaxPartSize)
		{
			error = name + " is larger than a workbook part may be";
			return std::nullopt;
		}
		zip_file_t* file = zip_fopen(m_archive, name.c_str(), 0);
		if (!file)
		{
			error = name + " cannot be unpacked";
			return std::nullopt;
		}
		std::string bytes(stat.size, '\0');
		const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
		zip_fclose(file);
		if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
		{
			error = name + " cannot be unpacked";
			return std::nullopt;
		}
		return bytes;
	}

private:
	zip_t* m_archive = nullptr;
};

/// Column letters and row digits of a cell reference ("AB12") as (row, column); nothing for other text.
std::optional<std::pair<int, int>> CellReference(std::string_view reference)
{
	int column = 0;
	size_t at = 0;
	for (; at < reference.size() && reference[at] >= 'A' && reference[at] <= 'Z'; ++at)
	{
		column = column * 26 + (reference[at] - 'A' + 1);
		if (column > 16384)
			return std::nullopt;
	}
	int row = 0;
	for (size_t digit = at; digit < reference.size(); ++digit)
	{
		if (reference[digit] < '0' || reference[digit] > '9' || row > 1048576)
			return std::nullopt;
		row = row * 10 + (reference[digit] - '0');
	}
	if (column == 0 || row == 0 || at == reference.size())
		return std::nullopt;
	return std::make_pair(row, column);
}

bool ReadSharedStrings(const Package& package, std::vector<std::string>& strings, std::string& error)
{
	const auto xml = package.Read("xl/sharedStrings.xml", error);
	if (!xml)
		return error.empty(); // a workbook without strings has no such part
	int phonetic = 0;
	bool inText = false;
	XmlWalk walk;
	walk.start = [&](std::string_view element, const Attributes&)
	{
		if (element == "si")
			strings.emplace_back();
		else if (element == "rPh")
			++phonetic;
		else if (element == "t")
			inText = phonetic == 0 && !strings.empty();
	};
	walk.end = [&](std::string_view element)
	{
		if (element == "rPh")
			--phonetic;
		else if (element == "t")
			inText = false;
	};
	walk.text = [&](std::string_view text)
	{
		if (inText)
			strings.back() += text;
	};
	if (walk.Run(*xml, error))
		return true;
	error = "xl/sharedStrings.xml: " + error;
	return false;
}

/// Sheet names and their part names, in workbook order.
bool ReadSheetList(const Package& package, std::vector<std::pair<std::string, std::string>>& sheets, std::string& error)
{
	const auto workbookXml = package.Read("xl/workbook.xml", error);
	const auto relationsXml = workbookXml ? package.Read("xl/_rels/workbook.xml.rels", error) : std::nullopt;
	if (!workbookXml || !relationsXml)
	{
		if (error.empty())
			error = "the package holds no workbook";
		return false;
	}
	std::map<std::string, std::string> targets;
	XmlWalk relations;
	relations.start = [&](std::string_view element, const Attributes& attributes)
	{
		if (element == "Relationship")
			targets[Attribute(attributes, "Id")] = Attribute(attributes, "Target");
	};
	std::vector<std::pair<std::string, std::string>> named;
	XmlWalk workbook;
	workbook.start = [&](std::string_view element, const Attributes& attributes)
	{
		if (element == "sheet")
			named.emplace_back(Attribute(attributes, "name"), Attribute(attributes, "id"));
	};
	if (!relations.Run(*relationsXml, error) || !workbook.Run(*workbookXml, error))
	{
		error = "the workbook's sheet list cannot be read: " + error;
		return false;
	}
	for (const auto& [name, id] : named)
	{
		const std::string& target = targets[id];
		// Targets are relative to xl/, or absolute within the package.
		sheets.emplace_back(name, target.starts_with('/') ? target.substr(1) : "xl/" + target);
	}
	return true;
}

bool ReadSheet(const Package& package, const std::string& part, const std::vector<std::string>& strings,
               Workbook::Sheet& sheet, std::string& error)
{
	const auto xml = package.Read(part, error);
	if (!xml)
	{
		if (error.empty())
			error = "sheet \"" + sheet.name + "\" has no part " + part;
		return false;
	}
	int row = 0;
	int column = 0;
	std::string type;
	std::string value;
	bool inValue = false;
	bool inCell = false;
	XmlWalk walk;
	walk.start = [&](std::string_view element, const Attributes& attributes)
	{
		if (element == "row")
		{
			const std::string number = Attribute(attributes, "r");
			const auto reference = CellReference("A" + number);
			row = reference ? reference->first : row + 1;
			column = 0;
		}
		else if (element == "c")
		{
			const auto reference = CellReference(Attribute(attributes, "r"));
			column = reference ? reference->second : column + 1;
			if (reference)
				row = reference->first;
			type = Attribute(attributes, "t");
			value.clear();
			inCell = true;
		}
		else if (inCell && (element == "v" || element == "t"))
			inValue = true;
	};
	walk.end = [&](std::string_view element)
	{
		if (element == "v" || element == "t")
			inValue = false;
		else if (element == "c" && inCell)
		{
			inCell = false;
			std::string text = value;
			if (type == "s")
			{
				size_t index = 0;
				const bool number = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
				if (number)
					index = std::stoul(value.substr(0, 9));
				text = number && index < strings.size() ? strings[index] : std::string();
			}
			else if (type == "b")
				text = value == "1" ? "TRUE" : "FALSE";
			if (row > 0 && column > 0 && !text.empty())
			{
				sheet.cells[{row, column}] = std::move(text);
				sheet.rows = std::max(sheet.rows, row);
				sheet.columns = std::max(sheet.columns, column);
			}
		}
	};
	walk.text = [&](std::string_view text)
	{
		if (inValue)
			value += text;
	};
	if (walk.Run(*xml, error))
		return true;
	error = "sheet \"" + sheet.name + "\": " + error;
	return false;
}
} // namespace

const std::string* Workbook::Sheet::Text(int row, int column) const
{
	const auto found = cells.find({row, column});
	return found == cells.end() ? nullptr : &found->second;
}

bool Workbook::Open(const std::filesystem::path& path, Workbook& workbook, std::string& error)
{
	std::ifstream file(path, std::ios::binary);
	std::ostringstream bytes;
	if (!(file && bytes << file.rdbuf()))
	{
		error = "cannot read the workbook " + path.string();
		return false;
	}
	if (Parse(bytes.str(), workbook, error))
		return true;
	error = path.string() + ": " + error;
	return false;
}

bool Workbook::Parse(std::string_view bytes, Workbook& workbook, std::string& error)
{
	Package package;
	std::vector<std::string> strings;
	std::vector<std::pair<std::string, std::string>> parts;
	if (!package.Open(bytes, error) || !ReadSharedStrings(package, strings, error) ||
	    !ReadSheetList(package, parts, error))
		return false;
	workbook.m_sheets.clear();
	for (const auto& [name, part] : parts)
	{
		Sheet& sheet = workbook.m_sheets.emplace_back();
		sheet.name = name;
		if (!ReadSheet(package, part, strings, sheet, error))
			return false;
	}
	return true;
}

const Workbook::Sheet* Workbook::Find(std::string_view name) const
{
	for (const Sheet& sheet : m_sheets)
		if (sheet.name == name)
			return &sheet;
	return nullptr;
}

} // namespace Korvo::Table
