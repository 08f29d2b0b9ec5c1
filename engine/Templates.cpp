/*
 * Turns a template path into a parsed template and builds objects or whole scenes from it. Load
 * asks the builders first and then Fetch, which reads, checks and caches a file on first use;
 * cloning by path and BuildScene go through Load, and Preload fills the same cache ahead of them.
 * The static maps have no lock, so calls belong on one thread, apart from Read, which Preload's
 * helpers run.
 */
#include "engine/Templates.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace Engine
{

namespace
{
constexpr std::string_view kCloneSuffix = "(Clone)";
}

void Templates::RegisterBuilder(const std::string& path, Template::Builder builder)
{
	s_builders[path] = Template::FromBuilder(std::move(builder));
}

void Templates::RemoveBuilder(std::string_view path)
{
	if (const auto found = s_builders.find(path); found != s_builders.end())
		s_builders.erase(found);
}

void Templates::ForgetStale()
{
	if (s_generation == Resources::Generation())
		return;
	// Ends the life of references that Fetch returned earlier; templates handed out by Load live
	// on through their shared pointers.
	s_parsed.clear();
	s_generation = Resources::Generation();
}

const Templates::Entry& Templates::Fetch(std::string_view path)
{
	ForgetStale();
	if (const auto cached = s_parsed.find(path); cached != s_parsed.end())
		return cached->second;
	// Failures are cached too, as an entry with an error and no template, so a missing file is not
	// looked for again until the cache is dropped. Map nodes stay put, so later inserts leave the
	// returned reference valid.
	return s_parsed.emplace(std::string(path), MakeEntry(path, Read(path))).first->second;
}

Templates::Document Templates::Read(std::string_view path)
{
	Document read;
	nlohmann::json document;
	read.result = Resources::ReadJson(path, document, read.error);
	if (read.result == Resources::ReadResult::Ok)
		read.tree = Template::ParseTree(std::move(document), read.error, std::string(path));
	return read;
}

void Templates::Preload(const std::vector<std::string>& paths)
{
	ForgetStale();
	// Each path is queued once: A, B, A gives A, B, unless a builder or the cache already serves
	// it.
	std::vector<std::string> pending;
	for (const std::string& path : paths)
		if (!s_builders.count(path) && !s_parsed.count(path) &&
		    std::find(pending.begin(), pending.end(), path) == pending.end())
			pending.push_back(path);
	// Helpers read the files and their object trees, which touches nothing shared. Checking the
	// fields may look up assets, so that stays on this thread, in the order given, each file as
	// soon as it is read.
	std::vector<Document> read(pending.size());
	std::vector<std::atomic<bool>> ready(pending.size());
	std::atomic<size_t> next = 0;
	const auto readOne = [&](size_t i)
	{
		read[i] = Read(pending[i]);
		// The release pairs with the acquire loads below, so whoever sees the flag set also sees
		// the finished read[i]. One notify is enough, as the calling thread alone waits.
		ready[i].store(true, std::memory_order_release);
		ready[i].notify_one();
	};
	const auto work = [&]
	{
		// The shared counter hands each index to one thread; values past the end just stop the
		// loop.
		for (size_t i = next++; i < pending.size(); i = next++)
			readOne(i);
	};
	// hardware_concurrency may return 0, hence the floor of 1. The count includes the calling
	// thread: with 4 cores and 10 files, 3 threads are started.
	const size_t helpers = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), kPreloadThreads);
	std::vector<std::thread> threads;
	for (size_t i = 1; i < std::min(helpers, pending.size()); ++i)
		threads.emplace_back(work);
	for (size_t i = 0; i < pending.size(); ++i)
	{
		// Rather than wait for a file, this thread reads one that nobody has taken yet.
		while (!ready[i].load(std::memory_order_acquire))
			if (const size_t claimed = next++; claimed < pending.size())
				readOne(claimed);
			else
				ready[i].wait(false, std::memory_order_acquire);
		s_parsed.emplace(pending[i], MakeEntry(pending[i], std::move(read[i])));
	}
	// The helpers hold references to this function's locals, so they must finish before it
	// returns.
	for (std::thread& thread : threads)
		thread.join();
}

Templates::Entry Templates::MakeEntry(std::string_view path, Document read)
{
	Entry entry;
	std::string error = std::move(read.error);
	switch (read.result)
	{
	case Resources::ReadResult::Missing:
		entry.error = "template '" + std::string(path) + "' not found under " + Resources::Root().string();
		break;
	case Resources::ReadResult::Invalid:
		entry.error = "template '" + std::string(path) + "': " + error;
		break;
	case Resources::ReadResult::Ok:
		// Without a tree CheckFields is skipped, and error still holds what the parse reported.
		if (read.tree && read.tree->CheckFields(error))
			entry.parsed = std::move(read.tree);
		else
			entry.error =
			    "template '" + std::string(path) + "' (file " + Resources::Find(path)->string() + "): " + error;
		break;
	}
	return entry;
}

std::shared_ptr<const Template> Templates::Load(std::string_view path)
{
	if (const auto builder = s_builders.find(path); builder != s_builders.end())
		return builder->second;
	const Entry& entry = Fetch(path);
	if (!entry.parsed)
		Log::Error(entry.error);
	return entry.parsed;
}

bool Templates::Exists(std::string_view path)
{
	// The first query of a file parses and caches it, so a later Load finds it ready.
	return s_builders.count(path) != 0 || Fetch(path).parsed != nullptr;
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent)
{
	const std::shared_ptr<const Template> source = Load(path);
	if (!source)
		return nullptr;
	if (source->RootCount() != 1)
	{
		Log::Error("template '" + std::string(path) + "' is a scene of " + std::to_string(source->RootCount()) +
		           " objects, not a template of one");
		return nullptr;
	}
	GameObject* root = Instantiate(*source, parent);
	if (!root)
		Log::Error("template '" + std::string(path) + "': its builder made no object");
	return root;
}

GameObject* Templates::Instantiate(const Template& source, Transform* parent, const Placement* placement)
{
	const std::vector<GameObject*> roots = source.Build(parent, kCloneSuffix, placement);
	return roots.empty() ? nullptr : roots.front();
}

bool Templates::BuildScene(std::string_view path)
{
	const std::shared_ptr<const Template> source = Load(path);
	if (!source)
		return false;
	source->Build(nullptr, {});
	return true;
}

void Templates::RegisterScene(const std::string& sceneName, std::string path)
{
	// The callback owns its copy of the path and loads the document when the scene is built, not
	// at registration.
	SceneManager::Register(sceneName, [path = std::move(path)] { BuildScene(path); });
}

} // namespace Engine
