// The browser test: the built page (build/web) in Debian's headless chromium with WebGL 2
// on its software renderer, played with touches through the DevTools protocol. It closes
// the start-up ad, takes the daily reward, checks the garage on a screenshot, opens level 1 through PLAY and the
// levels window, drives it into its bay with two thumbs (the wheel held, the gas, then the
// brake), reloads the page and checks that the passed level and the daily reward taken are
// still saved. Any error in
// the browser's console fails it. Screenshots go to SHOTS (build/web-test by default).
// Usage: node web/test/browser-test.js [BUILT_PAGE_FOLDER]
'use strict';
const fs = require('fs');
const path = require('path');
const {DevTools} = require('./DevTools');
const {checkSound} = require('./SoundCheck');
const {serve} = require('../serve');

const kWidth = 1280, kHeight = 720;
const folder = process.argv[2] || 'build/web';
const shots = process.env.SHOTS || 'build/web-test';

let tools;
const errors = [];
const step = (text) => console.log(`-- ${text}`);

function watchConsole() {
  tools.on((method, params) => {
    if (method === 'Runtime.consoleAPICalled') {
      const text = params.args.map((arg) => arg.value ?? arg.description).join(' ');
      if (params.type === 'error' || params.type === 'assert') errors.push(`console: ${text}`);
      else if (params.type === 'warning') console.log(`   (console warning) ${text}`);
    }
    if (method === 'Runtime.exceptionThrown')
      errors.push(`exception: ${params.exceptionDetails.exception?.description ||
                                params.exceptionDetails.text}`);
    if (method === 'Log.entryAdded' && params.entry.level === 'error')
      errors.push(`browser: ${params.entry.text} ${params.entry.url || ''}`);
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (errors.length) throw new Error(`while waiting for ${what}: ${errors[0]}`);
    if (Date.now() > end) throw new Error(`gave up waiting for ${what} after ${seconds} s`);
    await sleep(100);
  }
}

const ask = (fn, arg) => tools.evaluate(
    `Module.ccall(${JSON.stringify(fn)}, ${/_(int|shown)$/.test(fn) ? "'number'" : "'string'"}, ` +
    `['string'], [${JSON.stringify(arg ?? '')}])`);
const started = () => tools.evaluate("typeof Module === 'object' && Module.calledRun === true");
const scene = () => ask('parking_game_scene');
const saved = (key) => ask('parking_game_saved_int', key);

// Where a shown control is on the page (CSS pixels, origin top-left), or null.
async function place(name) {
  const text = await ask('parking_game_place', name);
  if (!text) return null;
  const [x, y] = text.split(' ').map(Number);
  return {x, y};
}

async function position(name) {
  const text = await ask('parking_game_position', name);
  return text ? text.split(' ').map(Number) : null;
}

// The fingers on the screen now, by id. The protocol takes the set still down with each
// event and works out which fingers landed or lifted.
const fingers = new Map();
async function touch(change, id, at) {
  const landing = change === 'down' && !fingers.has(id);
  if (change === 'up') fingers.delete(id);
  else fingers.set(id, at);
  const touchPoints = [...fingers].map(([finger, p]) => ({x: p.x, y: p.y, id: finger}));
  const type = change === 'up' ? 'touchEnd' : landing ? 'touchStart' : 'touchMove';
  await tools.send('Input.dispatchTouchEvent', {type, touchPoints});
}

async function tap(at) {
  await touch('down', 1, at);
  await sleep(120);
  await touch('up', 1, at);
}

async function tapControl(name) {
  const at = await until(`${name} on screen`, () => place(name));
  await tap(at);
}

async function screenshot(name) {
  const {data} = await tools.send('Page.captureScreenshot', {format: 'png'});
  fs.writeFileSync(path.join(shots, name), Buffer.from(data, 'base64'));
  return data;
}

// The colour of a pixel of a screenshot, read back by the page itself.
async function pixel(png, at) {
  return tools.evaluate(`(async () => {
    const bytes = Uint8Array.from(atob(${JSON.stringify(png)}), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    return Array.from(context.getImageData(${Math.round(at.x)}, ${Math.round(at.y)}, 1, 1).data);
  })()`);
}

// How many of a grid of points over the picture differ in colour from its corner.
async function varied(png) {
  const corner = await pixel(png, {x: 2, y: 2});
  let differing = 0;
  for (let x = 80; x < kWidth; x += 160)
    for (let y = 60; y < kHeight; y += 120) {
      const [r, g, b] = await pixel(png, {x, y});
      if (Math.abs(r - corner[0]) + Math.abs(g - corner[1]) + Math.abs(b - corner[2]) > 30) ++differing;
    }
  return differing;
}

async function load(url) {
  await tools.send('Page.navigate', {url});
  await until('the game to start', started, 60);
}

// Taps an advertisement's close button (top right) while one covers the screen.
async function closeAds() {
  while (await ask('parking_game_ad_shown')) {
    await tap({x: kWidth - 24 - 80, y: 24 + 32});
    await sleep(500);
  }
}

async function closeStartUpAd() {
  step('close the start-up ad');
  await until('the start-up ad', () => ask('parking_game_ad_shown'), 60);
  await until('the garage', async () => {
    await closeAds();
    return (await scene()) === 'Garage' && (await place('PlayButton'));
  }, 60);
}

const carZ = async () => (await position('PlayerCar'))[2];

// Presses a pedal with the second thumb until `done` holds, looking every 20 ms.
let presses = 0;
async function pedal(at, done, seconds = 20) {
  // Another finger than the last press's, as a browser numbers them (ids stay below the
  // protocol's 16).
  const finger = 2 + (presses++ % 8);
  await touch('down', finger, at);
  await until('the car to get there', done, seconds).finally(() => touch('up', finger, at));
}

async function stopped() {
  const before = await carZ();
  await sleep(300);
  return Math.abs((await carZ()) - before) < 0.02;
}

// Level 1's bay runs from z 5.5 to 12.5 straight ahead, its middle at 9: the gas up the
// lane, the brake, then short presses of the gas (or of the brake, which backs a stopped
// car up) until the car stands near the middle. The frame rate of a loaded machine moves
// where a press ends, so the car is steered by where it is, not by time.
async function parkInBay(gas, brake) {
  await pedal(gas, async () => (await carZ()) > 3);
  console.log(`   braking at z ${(await carZ()).toFixed(2)}`);
  await pedal(brake, stopped);
  for (let tries = 0; tries < 12; ++tries) {
    const z = await carZ();
    console.log(`   the car stands at z ${z.toFixed(2)}`);
    // A car standing in the bay for its two seconds has passed, and the pedals are gone.
    if (Math.abs(z - 9) < 1 || (await place('FinishPanel'))) return;
    // Longer each time: a loaded machine may draw only a frame or two in a short press.
    await pedal(z < 9 ? gas : brake, () => sleep(150 * (tries + 1)).then(() => true));
    await pedal(z < 9 ? brake : gas, stopped);
  }
  throw new Error(`the car could not be parked: it stands at z ${(await carZ()).toFixed(2)}`);
}

async function frameRate(seconds) {
  return tools.evaluate(`new Promise((resolve) => {
    let frames = 0; const start = performance.now();
    const count = () => { ++frames;
      if (performance.now() - start < ${seconds * 1000}) requestAnimationFrame(count);
      else resolve(frames * 1000 / (performance.now() - start)); };
    requestAnimationFrame(count); })`);
}

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  const server = await serve(folder, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  tools = await DevTools.launch({width: kWidth, height: kHeight});
  try {
    watchConsole();
    await tools.send('Runtime.enable');
    await tools.send('Log.enable');
    await tools.send('Page.enable');
    await tools.send('Emulation.setDeviceMetricsOverride',
                     {width: kWidth, height: kHeight, deviceScaleFactor: 1, mobile: true});
    await tools.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    step(`load ${url}`);
    await load(url);
    await closeStartUpAd();

    step('take the daily reward');
    await tapControl('TakeReward');
    await until('the reward paid', async () => (await saved('Dollars')) === 100, 10);
    if (await place('DailyRewardCloseButton')) await tapControl('DailyRewardCloseButton');
    await until('the daily reward closed', async () => !(await place('DailyReward')), 10);

    step('the garage shows');
    await sleep(2500);  // the camera's travel to its station
    const garage = await screenshot('garage.png');
    const play = await place('PlayButton');
    // Left of the caption, on the button's face.
    const [r, g, b] = await pixel(garage, {x: play.x - 90, y: play.y});
    if (!(g > r + 40 && g > b + 40))
      throw new Error(`the PLAY button is not green on the screenshot: rgb ${r} ${g} ${b}`);
    const differing = await varied(garage);
    if (differing < 20) throw new Error(`the garage screenshot is nearly blank (${differing} of 40 points)`);
    const garageRate = await frameRate(3);

    step('PLAY, the levels, level 1');
    await tapControl('PlayButton');
    await tapControl('LevelsButton');
    await tapControl('LevelTile1');
    await until('the city', async () => {
      await closeAds();
      return (await scene()) === 'City' && (await place('GasPedal'));
    }, 60);
    await sleep(1000);

    step('the sound: the engine heard, M mutes it and brings it back');
    console.log(`   ${JSON.stringify(await checkSound(tools))}`);

    step('drive level 1 with two thumbs: the wheel held straight, the gas, then the brake');
    const wheel = await place('SteeringWheel'), gas = await place('GasPedal'),
          brake = await place('BrakePedal');
    await touch('down', 1, wheel);
    await screenshot('level1.png');
    await parkInBay(gas, brake);
    await until('the level passed', () => place('FinishPanel'), 30);
    await touch('up', 1, wheel);
    const levelRate = await frameRate(3);
    await screenshot('level1-passed.png');
    await until('the pass saved', async () => (await saved('Completed0')) === 1, 10);

    step('reload: the passed level is kept');
    await sleep(500);  // the last copy to the browser's storage
    await until('the saves copied', () => tools.evaluate(
        'new Promise((resolve) => FS.syncfs(false, (error) => resolve(!error)))'), 10);
    await load(url);
    await until('the store read', async () => (await scene()) !== '', 30);
    const kept = await saved('Completed0'), levels = await saved('PassedLevels'),
          dollars = await saved('Dollars');
    if (kept !== 1 || levels !== 1 || dollars < 100)
      throw new Error(`after the reload Completed0 is ${kept}, PassedLevels ${levels} (not 1) ` +
                      `and Dollars ${dollars} (the reward and the payout were 100 and more)`);
    await closeStartUpAd();
    await sleep(1000);
    if (await place('DailyReward')) throw new Error('the daily reward, taken before the reload, shows again');
    await screenshot('garage-after-reload.png');

    if (errors.length) throw new Error(errors.join('\n'));
    console.log(`frame rate: garage ${garageRate.toFixed(1)} fps, level 1 ${levelRate.toFixed(1)} fps`);
    console.log(`browser test passed (screenshots in ${shots})`);
  } catch (error) {
    await screenshot('failure.png').catch(() => {});
    throw error;
  } finally {
    await tools.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`browser test failed: ${error.message}`);
  for (const more of errors) console.error(`  ${more}`);
  process.exit(1);
});
