/*
 * Logs each arriving packet and hands it to the handler filed under its number. Results are looked
 * up in StubDictionary and errors in StubErrorDictionary, both of which must have been filled
 * beforehand. The handler runs inside the call, so the caller continues only after it returns. A
 * packet without a fitting handler ends with its log entry.
 */
#include "Korvo/Template/Network/ExampleBaseNetworkStub.h"

#include "Korvo/Util/Util.h"
#include "engine/Log.h"

namespace Korvo::Demo
{

namespace
{
constexpr const char* kRule = "===================";

// Appends without clearing; the closing newline lets the caller start on a fresh line.
void AppendHeader(std::string& text, ExamplePacket packet)
{
	text.append(kRule).append("\n").append(PacketName(packet)).append("\n").append(kRule).append("\n");
}
} // namespace

void ExampleBaseNetworkStub::LogArrival(ExamplePacket packet)
{
	Engine::Log::Info(PacketName(packet) + " : ");
}

void ExampleBaseNetworkStub::ProcessReceived(ExamplePacket packet, const PacketResultPtr& result1)
{
	LogArrival(packet);
	// Null both when nothing is filed and when the filed handler takes another number of results.
	// A packet filed as RES_Packet2 that arrives with one result is therefore logged and goes no
	// further.
	if (const auto* handler = GetDelegate<RES_Packet1>(packet))
		(*handler)(result1);
}

void ExampleBaseNetworkStub::ProcessReceived(ExamplePacket packet, const PacketResultPtr& result1,
                                             const PacketResultPtr& result2)
{
	LogArrival(packet);
	if (const auto* handler = GetDelegate<RES_Packet2>(packet))
		(*handler)(result1, result2);
}

void ExampleBaseNetworkStub::ProcessReceived(ExamplePacket packet, const PacketResultPtr& result1,
                                             const PacketResultPtr& result2, const PacketResultPtr& result3)
{
	LogArrival(packet);
	if (const auto* handler = GetDelegate<RES_Packet3>(packet))
		(*handler)(result1, result2, result3);
}

void ExampleBaseNetworkStub::ProcessReceived(ExamplePacket packet, const PacketResultError& error)
{
	// Dumped before the lookup, so an error that nobody handles still shows in the log.
	PrintPacket(packet, error);
	// Each packet's own error handler answers; the one filed under Error serves every packet
	// that has none.
	auto found = StubErrorDictionary.find(packet);
	// The general handler receives only the error, not the number of the packet that failed.
	if (found == StubErrorDictionary.end())
		found = StubErrorDictionary.find(ExamplePacket::Error);
	if (found == StubErrorDictionary.end())
		return;
	// The fallback depends on a missing entry, not on the form: an entry that holds another form
	// is skipped without trying Error.
	if (const auto* handler = std::get_if<RES_PacketError>(&found->second))
		(*handler)(error);
}

const PacketHandler* ExampleBaseNetworkStub::GetDelegate(ExamplePacket packet) const
{
	const auto found = StubDictionary.find(packet);
	// Points into the map itself, so the result is valid only while that entry stays in place;
	// adding other packets does not disturb it.
	return found == StubDictionary.end() ? nullptr : &found->second;
}

void ExampleBaseNetworkStub::PrintPacket(ExamplePacket packet, const PacketResultError& error) const
{
	std::string& text = Util::GetStringBuilder();
	AppendHeader(text, packet);
	// An answer without an error code still says that it failed.
	text.append(error.Error().empty() ? "(no error code)" : error.Error())
	    .append(" : ")
	    .append(error.ErrorMessage())
	    .append("\n");
	for (const auto& [key, texts] : error.ErrorDetails())
	{
		// The first text shares the key's line: key "name" with texts "a" and "b" gives "name :
		// a", then "b".
		text.append(key).append(" : ");
		for (const std::string& line : texts)
			text.append(line).append("\n");
		// Without texts the loop adds no newline, so the key's line is ended here.
		if (texts.empty())
			text.append("\n");
	}
	Engine::Log::Error(text);
}

void ExampleBaseNetworkStub::PrintPacket(ExamplePacket packet) const
{
	std::string& text = Util::GetStringBuilder();
	AppendHeader(text, packet);
	Engine::Log::Info(text);
}

} // namespace Korvo::Demo
