#include "Korvo/DB/Tools/TablesCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <unistd.h>

#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/Tools/CodeGen.h"
#include "Korvo/DB/Tools/CppNames.h"
#include "Korvo/DB/Tools/SheetDownload.h"
#include "Korvo/DB/Tools/SheetImport.h"
#include "Korvo/DB/Tools/TableManager.h"

namespace Korvo::Table
{

namespace
{
struct Options
{
	std::string command;
	std::filesystem::path sheets;
	std::filesystem::path workbook;
	std::filesystem::path out;
	bool check = false;
	bool overwrite = false;
	std::vector<KeyClass> keys;
	std::string sheetKeys;
	std::string spreadsheet;
	std::filesystem::path save;
	/// popup, substate: the class names and the popup's template folder.
	std::string name;
	std::string screen;
	std::string popupPath = "Prefab/Template/";
};

std::vector<std::string> SplitList(std::string_view text)
{
	std::vector<std::string> items;
	for (size_t at = 0; at <= text.size();)
	{
		const size_t comma = std::min(text.find(',', at), text.size());
		if (comma > at)
			items.emplace_back(text.substr(at, comma - at));
		at = comma + 1;
	}
	return items;
}

/// A class name of the command line goes into code and into a file name, so it must be a C++ name.
bool CheckClassName(std::string_view option, std::string_view name, std::ostream& err)
{
	if (CppNames::IsName(name))
		return true;
	err << "korvo-tables: " << option << " " << TableErrors::Quote(name) << " " << CppNames::NameRule << "\n";
	return false;
}

std::optional<Options> Parse(const std::vector<std::string>& args, std::ostream& err)
{
	Options options;
	options.command = args[0];
	const bool download = options.command == "download";
	const bool generate = options.command == "generate";
	const bool popup = options.command == "popup";
	const bool substate = options.command == "substate";
	// The commands that write classes from the command line alone, not from sheets.
	const bool start = popup || substate;
	for (size_t i = 1; i < args.size(); ++i)
	{
		const std::string& arg = args[i];
		const bool hasValue = i + 1 < args.size();
		if (arg == "--sheets" && !download && !start && hasValue)
			options.sheets = args[++i];
		else if (arg == "--workbook" && !download && !start && hasValue)
			options.workbook = args[++i];
		else if (arg == "--out" && hasValue)
			options.out = args[++i];
		else if (arg == "--check" && !generate && !start)
			options.check = true;
		else if (arg == "--spreadsheet" && download && hasValue)
			options.spreadsheet = args[++i];
		else if (arg == "--save" && download && hasValue)
			options.save = args[++i];
		else if (arg == "--overwrite" && (generate || start))
			options.overwrite = true;
		else if (arg == "--name" && start && hasValue)
			options.name = args[++i];
		else if (arg == "--screen" && substate && hasValue)
			options.screen = args[++i];
		else if (arg == "--popup-path" && popup && hasValue)
			options.popupPath = args[++i];
		else if (arg == "--keys" && generate && hasValue)
		{
			options.keys.push_back({args[++i], {}});
			if (!CheckClassName(arg, options.keys.back().name, err))
				return std::nullopt;
		}
		else if (arg == "--leave-out" && !options.keys.empty() && hasValue)
			for (std::string& key : SplitList(args[++i]))
				options.keys.back().leaveOut.push_back(std::move(key));
		else if (arg == "--sheet-keys" && generate && hasValue)
		{
			options.sheetKeys = args[++i];
			if (!CheckClassName(arg, options.sheetKeys, err))
				return std::nullopt;
		}
		else
		{
			err << "korvo-tables: unexpected argument \"" << arg << "\"\n";
			return std::nullopt;
		}
	}
	if (download && options.out.empty())
	{
		err << "korvo-tables: download needs --out\n";
		return std::nullopt;
	}
	if (start && (options.out.empty() || options.name.empty() || (substate && options.screen.empty())))
	{
		err << "korvo-tables: " << options.command << " needs --out, --name" << (substate ? " and --screen" : "")
		    << "\n";
		return std::nullopt;
	}
	if (!download && !start && (options.sheets.empty() == options.workbook.empty() || options.out.empty()))
	{
		err << "korvo-tables: " << options.command << " needs --out and one of --sheets or --workbook\n";
		return std::nullopt;
	}
	const std::string out = options.out.generic_string();
	const bool plain = std::none_of(
	    out.begin(), out.end(), [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
	if ((generate || start) && !plain)
	{
		err << "korvo-tables: --out " << TableErrors::Quote(out)
		    << " goes into the include lines of the classes, so it may hold no quote, backslash or line break\n";
		return std::nullopt;
	}
	return options;
}

bool ReadSheets(const Options& options, std::vector<SheetFile>& files, TableErrors& errors)
{
	return options.workbook.empty() ? SheetImport::ReadFolder(options.sheets, files, errors)
	                                : SheetImport::ReadWorkbook(options.workbook, files, errors);
}

int Import(const Options& options, std::ostream& out, std::ostream& err)
{
	SheetImport::Assets assets;
	TableErrors errors;
	const bool imported = options.workbook.empty() ? SheetImport::ImportFolder(options.sheets, assets, errors)
	                                               : SheetImport::ImportWorkbook(options.workbook, assets, errors);
	if (!imported)
	{
		err << errors.Text() << "\nkorvo-tables: import failed; no asset was written\n";
		return 1;
	}
	if (options.check)
	{
		const auto differing = SheetImport::CompareAssets(options.out, assets);
		for (const auto& name : differing)
			err << name << " differs from what the sheets give\n";
		out << assets.size() << " tables checked, " << differing.size() << " differ\n";
		return differing.empty() ? 0 : 1;
	}
	std::vector<std::string> changed;
	if (!SheetImport::WriteAssets(options.out, assets, changed, errors))
	{
		err << errors.Text() << "\n";
		return 1;
	}
	for (const auto& name : changed)
		out << "wrote " << (options.out / name).string() << "\n";
	out << assets.size() << " tables imported, " << changed.size() << " changed\n";
	return 0;
}

/// The include path of the classes: the out folder as given, when it is a path below the project.
std::string IncludeFolder(const std::filesystem::path& out)
{
	return out.is_relative() ? (out.lexically_normal() / "").generic_string() : std::string();
}

int WriteFiles(const Options& options, const std::vector<GeneratedFile>& generated, std::ostream& out,
               std::ostream& err)
{
	for (const GeneratedFile& file : generated)
	{
		const auto path = options.out / file.name;
		switch (CodeGen::WriteFile(options.out, file, options.overwrite))
		{
		case CodeGen::WriteResult::Kept:
			out << "kept " << path.string() << "\n";
			break;
		case CodeGen::WriteResult::Written:
			out << "wrote " << path.string() << "\n";
			break;
		case CodeGen::WriteResult::Failed:
			err << "korvo-tables: cannot write " << path.string() << "\n";
			return 1;
		}
	}
	return 0;
}

int Generate(const Options& options, std::ostream& out, std::ostream& err)
{
	std::vector<SheetFile> files;
	std::vector<SerializeTableSchema> schemas;
	TableErrors errors;
	bool read = ReadSheets(options, files, errors);
	const std::string folder = IncludeFolder(options.out);
	std::vector<GeneratedFile> generated;
	for (const SheetFile& sheet : files)
	{
		schemas.push_back(SheetImport::BuildSchema(sheet, errors));
		CodeGen::CodeGenSheet(sheet, schemas.back(), folder, generated, errors);
	}
	if (!read || errors.Count() > 0)
	{
		err << errors.Text() << "\nkorvo-tables: generate failed; no class was written\n";
		return 1;
	}
	for (const KeyClass& keyClass : options.keys)
		generated.push_back(CodeGen::CodeGenDBKeys(keyClass, schemas));
	if (!options.sheetKeys.empty())
		generated.push_back(CodeGen::CodeGenDBSchemaKeys(options.sheetKeys, schemas));
	return WriteFiles(options, generated, out, err);
}

/// The popup or sub-state classes of the command line.
int Start(const Options& options, std::ostream& out, std::ostream& err)
{
	TableErrors errors;
	std::vector<GeneratedFile> generated;
	const std::string folder = IncludeFolder(options.out);
	const bool made = options.command == "popup"
	                      ? CodeGen::CodeGenPopup(options.name, options.popupPath, folder, generated, errors)
	                      : CodeGen::CodeGenSub(options.screen, options.name, folder, generated, errors);
	if (!made)
	{
		err << errors.Text() << "\nkorvo-tables: " << options.command << " failed; no class was written\n";
		return 2;
	}
	// Written as a whole or not at all: a second run must not half-replace a popup that was filled in.
	for (const GeneratedFile& file : generated)
		if (!options.overwrite && std::filesystem::exists(options.out / file.name))
		{
			err << "korvo-tables: " << (options.out / file.name).string()
			    << " exists; nothing was written (--overwrite replaces the files)\n";
			return 1;
		}
	return WriteFiles(options, generated, out, err);
}
/// The downloaded workbook in a file of its own, readable by the user alone, for the import to read.
bool KeepWorkbook(const Options& options, const std::string& workbook, std::filesystem::path& path, std::ostream& err)
{
	path = options.save;
	if (path.empty())
	{
		std::string pattern = (std::filesystem::temp_directory_path() / "korvo-workbook-XXXXXX").string();
		const int fd = mkstemp(pattern.data());
		if (fd >= 0)
			close(fd);
		path = pattern;
	}
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	if (!(file << workbook) || !file.flush())
	{
		err << "korvo-tables: cannot write the downloaded workbook to " << path.string() << "\n";
		return false;
	}
	return true;
}

int Download(Options options, std::ostream& out, std::ostream& err)
{
	TableManager settings;
	std::string error;
	DBOAuth auth;
	if (!TableManager::Load(auth.settingsPath, settings, error))
	{
		err << "korvo-tables: " << error << "\n";
		return 1;
	}
	if (options.spreadsheet.empty())
		options.spreadsheet = settings.spreadSheetName;
	if (options.spreadsheet.empty())
	{
		err << "korvo-tables: download needs --spreadsheet ID the first time (the id in the workbook's address)\n";
		return 2;
	}
	SheetDownload download(auth);
	std::string workbook;
	const auto showUrl = [&out](const std::string& url) {
		out << "Open this address in a browser to let korvo-tables read the design workbook:\n" << url << std::endl;
	};
	if (!download.Download(options.spreadsheet, showUrl, workbook, error))
	{
		err << "korvo-tables: download failed: " << error << "\n";
		return 1;
	}
	// Remember the workbook for the next download without --spreadsheet.
	if (TableManager::Load(auth.settingsPath, settings, error))
	{
		settings.spreadSheetName = options.spreadsheet;
		settings.Save(auth.settingsPath, error);
	}
	if (!KeepWorkbook(options, workbook, options.workbook, err))
		return 1;
	out << "downloaded the workbook (" << workbook.size() << " bytes)\n";
	const int status = Import(options, out, err);
	if (options.save.empty())
	{
		std::error_code ignored;
		std::filesystem::remove(options.workbook, ignored);
	}
	return status;
}
} // namespace

int TablesCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
	if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help")
	{
		(args.empty() ? err : out) << Usage;
		return args.empty() ? 2 : 0;
	}
	static const std::set<std::string> commands = {"import", "generate", "download", "popup", "substate"};
	if (!commands.contains(args[0]))
	{
		err << "korvo-tables: unknown command \"" << args[0] << "\"\n\n" << Usage;
		return 2;
	}
	const auto options = Parse(args, err);
	if (!options)
	{
		err << "\n" << Usage;
		return 2;
	}
	if (options->command == "download")
		return Download(*options, out, err);
	if (options->command == "popup" || options->command == "substate")
		return Start(*options, out, err);
	return options->command == "import" ? Import(*options, out, err) : Generate(*options, out, err);
}

} // namespace Korvo::Table
