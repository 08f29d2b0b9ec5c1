#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// The console table, then the figures the aims are about, each beside its aim: a benchmark
/// program gives the summary that picks the figures out of the runs it saw.
class AimReporter : public benchmark::ConsoleReporter
{
public:
	using Summary = std::function<void(const AimReporter&)>;

	explicit AimReporter(Summary summary) : m_summary(std::move(summary)) {}

	void ReportRuns(const std::vector<Run>& runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		for (const Run& run : runs)
			m_runs[run.benchmark_name()] = run;
	}
	void Finalize() override
	{
		ConsoleReporter::Finalize();
		std::printf("\n");
		m_summary(*this);
	}

	/// The run of that name ("BM_X/arg:1_min" for an aggregate), or null.
	const Run* Find(const std::string& name) const
	{
		const auto found = m_runs.find(name);
		return found == m_runs.end() ? nullptr : &found->second;
	}
	/// Every run whose name starts so, in name order.
	std::vector<const Run*> Starting(const std::string& prefix) const
	{
		std::vector<const Run*> found;
		for (const auto& [name, run] : m_runs)
			if (name.rfind(prefix, 0) == 0)
				found.push_back(&run);
		return found;
	}

	/// One line: what, the figure, the aim and whether it is met.
	static void Print(const std::string& what, double figure, const char* unit, const std::string& aim, bool met)
	{
		std::printf("%-62s %10.2f %-4s aim %-12s %s\n", what.c_str(), figure, unit, aim.c_str(),
		            met ? "met" : "NOT MET");
	}

private:
	Summary m_summary;
	std::map<std::string, Run> m_runs;
};

/// Runs the registered benchmarks with the reporter; the main of a benchmark program.
inline int RunWithAims(int argc, char** argv, AimReporter::Summary summary)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	AimReporter reporter(std::move(summary));
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();
	return 0;
}
