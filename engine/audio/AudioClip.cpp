/*
 * Turns WAV data into samples of one fixed format. Load finds the file and passes its bytes to
 * FromWav, which checks the chunk layout, has SDL decode and convert the sound, and hands the
 * result to FromSamples. Failures in FromWav give null and write the reason through `error`
 * without a null check, so callers must pass a real string.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Engine
{

namespace
{
// Assembling the value byte by byte makes it independent of the host's byte order and of
// alignment.
uint32_t ReadLittle32(const uint8_t* at)
{
	return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
	       static_cast<uint32_t>(at[3]) << 24;
}

// The chunk layout of a RIFF WAVE file. The decoder trusts declared chunk sizes and would try to
// allocate whatever a damaged header claims, so every chunk must fit in the bytes there are.
bool CheckChunks(const uint8_t* data, size_t size, std::string* error)
{
	if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
	{
		*error = "not a RIFF WAVE file";
		return false;
	}
	bool format = false, samples = false;
	for (size_t at = 12; at + 8 <= size;)
	{
		const std::string id(reinterpret_cast<const char*>(data + at), 4);
		const uint32_t length = ReadLittle32(data + at + 4);
		at += 8;
		// `at` never exceeds `size` here, so the subtraction cannot wrap, whereas at + length
		// could where size_t is 32 bits.
		if (length > size - at)
		{
			*error = "chunk '" + id + "' runs past the end of the file";
			return false;
		}
		format = format || id == "fmt ";
		samples = samples || id == "data";
		// Chunks are padded to an even length: one of 5 bytes advances by 6. If the last pad byte
		// is missing, the loop simply ends.
		at += length + (length & 1);
	}
	if (!format || !samples)
		*error = "no format or sample data";
	return format && samples;
}
} // namespace

float AudioClip::Length() const
{
	// Divides by the channels first, as samples are interleaved: 88200 samples are 44100 frames,
	// or 1 second.
	return static_cast<float>(m_samples.size() / kChannels) / static_cast<float>(kFrequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples)
{
	auto clip = std::make_shared<AudioClip>();
	clip->m_name = std::move(name);
	clip->m_samples = std::move(samples);
	// Drops an unpaired last sample so that the data always holds whole stereo frames.
	if (clip->m_samples.size() % kChannels)
		clip->m_samples.pop_back();
	return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const uint8_t* data, size_t size, std::string* error)
{
	// The upper bound keeps the cast to int for SDL below from overflowing.
	if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX))
	{
		*error = "no WAV data";
		return nullptr;
	}
	if (!CheckChunks(data, size, error))
		return nullptr;
	SDL_AudioSpec spec{};
	Uint8* buffer = nullptr;
	Uint32 length = 0;
	SDL_RWops* in = SDL_RWFromConstMem(data, static_cast<int>(size));
	// The 1 makes SDL close `in` itself, on failure too, so it must not be closed here.
	if (!SDL_LoadWAV_RW(in, 1, &spec, &buffer, &length))
	{
		*error = std::string("not a readable WAV file: ") + SDL_GetError();
		return nullptr;
	}
	if (length == 0 || !buffer)
	{
		// SDL reads an empty data chunk as no buffer at all; a clip of no samples plays nothing.
		SDL_FreeWAV(buffer);
		*error = "the WAV file holds no samples";
		return nullptr;
	}
	SDL_AudioCVT convert;
	// Conversion can grow the data by len_mult, and SDL counts bytes in an int. With a len_mult of
	// 4, a length above 536870911 is refused.
	if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kChannels, kFrequency) < 0 ||
	    length > static_cast<Uint32>(INT32_MAX / std::max(1, convert.len_mult)))
	{
		SDL_FreeWAV(buffer);
		*error = std::string("unsupported WAV format: ") + SDL_GetError();
		return nullptr;
	}
	// SDL converts in place, so the buffer needs room for the largest intermediate size, not just
	// for the input.
	std::vector<Uint8> pcm(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, convert.len_mult)));
	std::memcpy(pcm.data(), buffer, length);
	SDL_FreeWAV(buffer);
	convert.len = static_cast<int>(length);
	convert.buf = pcm.data();
	if (convert.needed && SDL_ConvertAudio(&convert) != 0)
	{
		*error = std::string("cannot convert WAV samples: ") + SDL_GetError();
		return nullptr;
	}
	// len_cvt is the size after conversion; when none was needed the decoded length stands.
	const size_t bytes = convert.needed ? static_cast<size_t>(convert.len_cvt) : length;
	std::vector<int16_t> samples(bytes / sizeof(int16_t));
	if (!samples.empty())
		std::memcpy(samples.data(), pcm.data(), samples.size() * sizeof(int16_t));
	return FromSamples(std::move(name), std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath)
{
	std::string path(resourcePath);
	if (!path.ends_with(".wav"))
		path += ".wav";
	const auto file = Resources::Find(path);
	if (!file)
	{
		Log::Error("sound clip '" + std::string(resourcePath) + "' not found");
		return nullptr;
	}
	std::ifstream in(*file, std::ios::binary);
	const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	std::string error;
	auto clip = FromWav(std::filesystem::path(path).stem().string(), bytes.data(), bytes.size(), &error);
	if (!clip)
		Log::Error("sound clip '" + std::string(resourcePath) + "': " + error);
	return clip;
}

} // namespace Engine
