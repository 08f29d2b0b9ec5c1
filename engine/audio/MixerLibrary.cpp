/*
 * Loads SDL_mixer at run time and fills a table of its functions by name, once per program.
 * LoadAhead starts the work on another thread; Get starts it if nobody has, waits for it and keeps
 * the result. A failure is kept as well, so later calls return null with the same message and do
 * not try again.
 */
#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>
#include <future>
#include <memory>
#include <mutex>
#include <sys/resource.h>

namespace Engine
{

namespace
{
struct Loaded
{
	std::unique_ptr<MixerLibrary> library;
	std::string error;
};

template <typename Function> bool Bind(void* handle, const char* name, Function& out, std::string& error)
{
	out = reinterpret_cast<Function>(dlsym(handle, name));
	if (!out)
		error = std::string(MixerLibrary::kFile) + " has no " + name;
	return out != nullptr;
}

Loaded Load()
{
	Loaded loaded;
	// Never closed: the device and its thread use it until the program ends.
	void* handle = dlopen(MixerLibrary::kFile, RTLD_NOW | RTLD_LOCAL);
	if (!handle)
	{
		const char* why = dlerror();
		// dlerror may return null, from which a string cannot be built.
		loaded.error = why ? why : std::string(MixerLibrary::kFile) + " cannot be loaded";
		return loaded;
	}
	auto library = std::make_unique<MixerLibrary>();
	std::string& error = loaded.error;
	// The chain stops at the first function not found, so the error names that one, and the partly
	// filled table is dropped.
	const bool bound = Bind(handle, "Mix_OpenAudioDevice", library->OpenAudioDevice, error) &&
	                   Bind(handle, "Mix_CloseAudio", library->CloseAudio, error) &&
	                   Bind(handle, "Mix_AllocateChannels", library->AllocateChannels, error) &&
	                   Bind(handle, "Mix_SetPostMix", library->SetPostMix, error) &&
	                   Bind(handle, "Mix_QuickLoad_RAW", library->QuickLoadRaw, error) &&
	                   Bind(handle, "Mix_FreeChunk", library->FreeChunk, error) &&
	                   Bind(handle, "Mix_PlayChannel", library->PlayChannel, error) &&
	                   Bind(handle, "Mix_HaltChannel", library->HaltChannel, error) &&
	                   Bind(handle, "Mix_Playing", library->Playing, error) &&
	                   Bind(handle, "Mix_Volume", library->Volume, error) &&
	                   Bind(handle, "Mix_RegisterEffect", library->RegisterEffect, error);
	if (bound)
		loaded.library = std::move(library);
	return loaded;
}

std::future<Loaded>& Loading()
{
	static std::future<Loaded> loading;
	return loading;
}
} // namespace

void MixerLibrary::LoadAhead()
{
	static std::once_flag started;
	std::call_once(started,
	               []
	               {
		               // The future has to be stored: one from std::async that is thrown away
		               // waits in its destructor, which would make the caller sit through the
		               // load.
		               Loading() = std::async(std::launch::async,
		                                      []
		                                      {
			                                      // On Linux this lowers the calling thread alone.
			                                      setpriority(PRIO_PROCESS, 0, 19);
			                                      return Load();
		                                      });
	               });
}

const MixerLibrary* MixerLibrary::Get(std::string& error)
{
	// A future gives up its result only once, so it is taken inside a static's initializer, which
	// runs a single time while other threads calling Get wait.
	static const Loaded loaded = []
	{
		LoadAhead();
		return Loading().get();
	}();
	// On success `error` is left as the caller passed it.
	if (!loaded.library)
		error = loaded.error;
	return loaded.library.get();
}

} // namespace Engine
