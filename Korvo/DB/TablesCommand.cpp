/*
 * Runs the korvo-tables command line. Run sorts out help, unknown commands and bad options,
 * ParseImport turns the arguments into options, and Import reads the sheets into a local set of
 * assets, then either compares them with a folder or writes them to it. The exit code is 2 for
 * wrong usage, 1 for a failed import or write or for differing assets, and 0 otherwise.
 */
#include "Korvo/DB/TablesCommand.h"

#include <filesystem>
#include <optional>

#include "Korvo/DB/SheetImport.h"

namespace Korvo::Table
{

namespace
{
struct ImportOptions
{
	std::filesystem::path sheets;
	std::filesystem::path workbook;
	std::filesystem::path out;
	bool check = false;
};

std::optional<ImportOptions> ParseImport(const std::vector<std::string>& args, std::ostream& err)
{
	ImportOptions options;
	for (size_t i = 1; i < args.size(); ++i)
	{
		const std::string& arg = args[i];
		// An option that needs a value but stands last, as in "import --out", matches no branch
		// and is refused as an unexpected argument.
		const bool hasValue = i + 1 < args.size();
		if (arg == "--sheets" && hasValue)
			options.sheets = args[++i];
		else if (arg == "--workbook" && hasValue)
			options.workbook = args[++i];
		else if (arg == "--out" && hasValue)
			options.out = args[++i];
		else if (arg == "--check")
			options.check = true;
		else
		{
			err << "korvo-tables: unexpected argument \"" << arg << "\"\n";
			return std::nullopt;
		}
	}
	// The two emptiness tests are equal when neither source is given and when both are, so exactly
	// one of --sheets and --workbook gets through.
	if (options.sheets.empty() == options.workbook.empty() || options.out.empty())
	{
		err << "korvo-tables: import needs --out and one of --sheets or --workbook\n";
		return std::nullopt;
	}
	return options;
}

int Import(const ImportOptions& options, std::ostream& out, std::ostream& err)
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
		// Check mode returns before WriteAssets is reached; a single differing name makes the exit
		// code 1, so a script can test for it.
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
} // namespace

int TablesCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
	if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help")
	{
		(args.empty() ? err : out) << Usage;
		return args.empty() ? 2 : 0;
	}
	if (args[0] != "import")
	{
		err << "korvo-tables: unknown command \"" << args[0] << "\"\n\n" << Usage;
		return 2;
	}
	const auto options = ParseImport(args, err);
	if (!options)
	{
		err << "\n" << Usage;
		return 2;
	}
	return Import(*options, out, err);
}

} // namespace Korvo::Table
