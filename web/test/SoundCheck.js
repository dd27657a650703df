// The page's sound, for the browser test: once the player has touched the page, the page's
// audio takes the game's mixed samples and plays them, and they are not all silence while
// a level's engine hums; the M key mutes it (the page's audio plays on, silent) and
// unmutes it again. `tools` is a DevTools client (DevTools.js) on the running game's page.
'use strict';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// {playing, muted, fed, played, audible, restarts}, in samples (app/web/SoundQuery.cpp).
async function sound(tools) {
  return JSON.parse(await tools.evaluate("Module.ccall('parking_game_sound', 'string', [], [])"));
}

async function pressKey(tools, key) {
  const code = `Key${key.toUpperCase()}`, keyCode = key.toUpperCase().charCodeAt(0);
  await tools.send('Input.dispatchKeyEvent',
                   {type: 'keyDown', key, code, text: key, windowsVirtualKeyCode: keyCode});
  await tools.send('Input.dispatchKeyEvent',
                   {type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode});
}

// How the sound moves on over `ms` milliseconds: the samples played and the audible ones
// fed in that time.
async function over(tools, ms) {
  const before = await sound(tools);
  await sleep(ms);
  const after = await sound(tools);
  return {played: after.played - before.played, audible: after.audible - before.audible,
          muted: after.muted};
}

// While a level runs with its engine idling, after the player's first touch. Returns what
// it measured, for the log.
async function checkSound(tools) {
  const start = await sound(tools);
  if (!start.playing) throw new Error(`the page has no sound after the player's touch: ${JSON.stringify(start)}`);
  const heard = await over(tools, 1000);
  if (heard.played <= 0) throw new Error("the page's audio played nothing in a second (its AudioContext does not run)");
  if (heard.audible <= 0) throw new Error("the game's sound was silent for a second while the level's engine runs");

  await pressKey(tools, 'm');
  await sleep(300);  // the frame that reads the key
  const muted = await over(tools, 1000);
  if (!muted.muted) throw new Error('the M key did not mute the sound');
  if (muted.audible !== 0) throw new Error(`muted, the game still fed ${muted.audible} audible samples`);
  if (muted.played <= 0) throw new Error("muted, the page's audio stopped instead of playing silence");

  await pressKey(tools, 'm');
  await sleep(300);
  const unmuted = await over(tools, 1000);
  if (unmuted.muted || unmuted.audible <= 0) throw new Error('the M key pressed again did not bring the sound back');
  const end = await sound(tools);
  return {heard, muted, unmuted, restarts: end.restarts - start.restarts};
}

module.exports = {checkSound, sound};
