#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// Decoded sound: 16-bit stereo samples at 44.1 kHz, whatever the file held.
class AudioClip
{
public:
	static constexpr int kFrequency = 44100;
	static constexpr int kChannels = 2;

	/// A WAV file below the resources folder ("Sound/Clips/ui/click", with or without
	/// ".wav"); null (and logged, naming the path) when it is missing or unreadable.
	static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
	/// A WAV file's bytes; null with the reason in `error` when they are not one.
	static std::shared_ptr<AudioClip> FromWav(std::string name, const uint8_t* data, size_t size, std::string* error);
	/// Interleaved stereo samples at kFrequency.
	static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples);

	const std::string& GetName() const { return m_name; }
	/// Seconds.
	float Length() const;
	const std::vector<int16_t>& Samples() const { return m_samples; }

private:
	std::string m_name;
	std::vector<int16_t> m_samples;
};

} // namespace Engine
